#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace game {

/// The small square repeated behind a collection's page: a quiet pattern in pale shades of its colour, which
/// meets itself seamlessly at every side.
namespace StickerTile {

constexpr int PIXELS = 64;

/// `pattern` is "dots", "checks" or "stripes"; another gives no texture.
engine::Texture Make(std::string_view pattern, engine::Color color);

} // namespace StickerTile

} // namespace game
