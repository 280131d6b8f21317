#pragma once

#include "drive/Session.h"
#include "engine/input/Input.h"

/// What a player's hands can do. Each gesture takes the frames that the game needs to see it.
/// Points are in the screen's pixels, from the bottom left.
namespace game::drive {

void TapAt(Session& session, engine::Vec2 point);
/// Throws CommandError when there is no such widget on the screen, or something covers it.
void Tap(Session& session, std::string_view name);
void Drag(Session& session, engine::Vec2 from, engine::Vec2 to, int frames);
void Press(Session& session, engine::Key key);

/// Taps the frontmost button named "continue", "decline" or "close", if one can be tapped; failing that, the
/// button a tutorial's hand points at.
bool TakeFreeWay(Session& session);
/// Whether a popup is on the screen, opening or closing: its dim, or a free way even if not yet tappable.
bool ShowsPopup();

/// Random gestures, none of which confirms quitting.
void Monkey(Session& session, double seconds);

} // namespace game::drive
