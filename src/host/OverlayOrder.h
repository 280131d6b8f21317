#pragma once

#include "ui_toolkit/theme/Containers.h"

namespace game::overlay {

/// What a phone draws over the game's own canvases, lowest first: the ads' views, then the screens of the
/// phone and of the game SDK, so that no ad ever covers a page that the player has to close.
inline constexpr int SQUARE_ORDER = theme::COVER_ORDER + 1000;
inline constexpr int BANNER_ORDER = SQUARE_ORDER + 1;
inline constexpr int SDK_SCREEN_ORDER = BANNER_ORDER + 1;
inline constexpr int PAGE_ORDER = SDK_SCREEN_ORDER + 1;
inline constexpr int FULL_SCREEN_ORDER = PAGE_ORDER + 1;
/// The SDK's debug screen, over everything else.
inline constexpr int DEBUGGER_ORDER = FULL_SCREEN_ORDER + 1;

} // namespace game::overlay
