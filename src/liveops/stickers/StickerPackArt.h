#pragma once

#include "engine/ui/Rect.h"

#include <string>

namespace game {

/// A foil pack of stickers, drawn from the theme's shapes: a glossy pouch with crimped ends, a sheen across
/// it, and the album's badge on its front.
namespace StickerPackArt {

inline constexpr engine::Vec2 SIZE{250, 340};

/// Fills a rect of SIZE, added to `parent`; the returned rect holds the whole pack.
engine::ui::Rect& Add(engine::SceneObject& parent, std::string name);

} // namespace StickerPackArt

} // namespace game
