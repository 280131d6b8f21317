/*
 * Parses a data file's text and reports bad input as an AssetError.
 */
#include "engine/storage/JsonAsset.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ParseJsonAsset(std::string_view file, std::string_view text) {
    try {
        nlohmann::json json = nlohmann::json::parse(text);
        return json.is_object() ? std::move(json) : throw AssetError(file, "1", "expected a JSON object");
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = text.substr(0, std::max<std::size_t>(error.byte, 1) - 1);
        throw AssetError(file, std::to_string(std::ranges::count(before, '\n') + 1), "this is not JSON");
    } catch (const nlohmann::json::out_of_range& error) {
        throw AssetError(file, "", error.what());
    }
}

} // namespace engine
