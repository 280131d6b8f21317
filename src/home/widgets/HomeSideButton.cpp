/*
 * Turns changes of game state into the sliding of one side tile. CheckAndShow runs on enabling, on
 * each state change and on each call of SetParked, and asks the tile to slide in or out; the tile
 * itself ignores a repeated request.
 */
#include "home/widgets/HomeSideButton.h"

#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Buttons.h"

namespace game {

namespace {

constexpr float BADGE_DELAY = 0.5f;

} // namespace

void HomeSideButton::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(Object(), _look.name, _look.icon, _look.caption, *_look.tone, _look.side);
    _tile->Content().OnTap(this, [this] { Press(); });
}

void HomeSideButton::OnEnable() {
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this, &HomeSideButton::CheckAndShow);
    // The tile waits out of sight; the home may have come to the front already.
    CheckAndShow();
}

void HomeSideButton::OnDisable() {
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void HomeSideButton::CheckAndShow() {
    const GameStateController& states = *GameStateController::Instance();
    // Parking wins over any state. While _keptIn is empty it differs from every state, so
    // visibility alone decides.
    if ((!states.IsHomeVisible() && states.CurrentState() != _keptIn) || _parked) {
        _tile->SlideOut();
        return;
    }
    // Also runs when the tile is already in, so the badge is refreshed at each such check.
    if (_shown) {
        _shown();
    }
    _tile->SlideIn();
}

void HomeSideButton::SetParked(bool parked) {
    _parked = parked;
    CheckAndShow();
}

// Takes effect at the next CheckAndShow; it does not move the tile itself.
void HomeSideButton::KeepShownIn(GameState state) {
    _keptIn = state;
}

void HomeSideButton::SetBadge(bool shown) {
    // Setting a badge that already shows would restart its pop from nothing.
    if (shown != IsBadgeShown()) {
        _tile->SetBadge(shown, BADGE_DELAY);
    }
}

bool HomeSideButton::IsBadgeShown() const {
    return _tile->IsBadgeShown();
}

} // namespace game
