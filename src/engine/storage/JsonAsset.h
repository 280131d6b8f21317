#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

/// The object that the text of a data file holds. Throws AssetError, with the line of the mistake.
nlohmann::json ParseJsonAsset(std::string_view file, std::string_view text);

} // namespace engine
