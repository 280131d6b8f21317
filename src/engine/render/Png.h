#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {

/// Writes a texture whose pixels are in memory.
[[nodiscard]] std::error_code WritePng(const Texture& picture, const std::filesystem::path& file);

} // namespace engine
