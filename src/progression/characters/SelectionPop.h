#pragma once

#include "engine/ui/Image.h"

namespace game {

/// How a character that has just been chosen shows it, in every list of characters: its check drops in from
/// large as it fades in, and its icon swells, settles and wobbles, with a tap and a light buzz. Lasts 0.5 s.
void PlaySelectionPop(engine::ui::Image& check, engine::ui::Image& icon);

/// Seconds that the check and the icon take to grow.
inline constexpr float SELECTION_POP_SECONDS = 0.3f;

} // namespace game
