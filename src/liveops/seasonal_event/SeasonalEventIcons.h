#pragma once

#include "engine/render/paint/Sprite.h"

namespace game {

/// The candy cane as the event's screens draw it: a picture of the cane that lies on the event's map.
engine::Sprite CandyCaneIcon();
/// The event's own colours: holly red and pine green.
engine::Color ChristmasRed();
engine::Color ChristmasGreen();

} // namespace game
