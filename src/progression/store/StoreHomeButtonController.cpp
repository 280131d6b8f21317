/*
 * Keeps the store's tile on the home screen in step with two things: the game state decides
 * whether it is slid in, and the free gems decide whether it wears a badge and shakes. Enabling
 * the object connects it to changes of state, and disabling undoes both that connection and the
 * looping tween. The badge is worked out at each enable and each time the tile slides in, not on a
 * timer.
 */
#include "progression/store/StoreHomeButtonController.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "home/windows/WindowsController.h"
#include "progression/store/StorePopupController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float BADGE_DELAY = 0.5f;
/// Each loop: a pause, a shake of the sparkle, and a rest.
constexpr float SHAKE_AFTER = 1.2f;
constexpr float SHAKE_SECONDS = 0.45f;
constexpr float SHAKE_DEGREES = 15;
// With the pause and the shake, one loop lasts 1.2 + 0.45 + 5 = 6.65 seconds.
constexpr float REST_SECONDS = 5;

} // namespace

void StoreHomeButtonController::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(Object(), "store", theme::Emoji("🛒"), Tr("TXT_STORE"), theme::GOLD, 1);
    _tile->Content().OnTap(this, &StoreHomeButtonController::CALLBACK_StoreOpen);
    _shiny = _tile->Content().Face().Object().FindChild("shine");
}

void StoreHomeButtonController::OnEnable() {
    ShowBadge();
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &StoreHomeButtonController::CheckAndShow);
    // Applies the state already in force, without waiting for the next change.
    CheckAndShow();
}

void StoreHomeButtonController::OnDisable() {
    _seq.Kill();
    // The state controller may be gone before this object is disabled, hence a check that OnEnable
    // does without.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void StoreHomeButtonController::ShowBadge() {
    _seq.Kill();
    // A loop killed in mid-shake can leave the sparkle tilted, so it is set upright before another
    // starts.
    _shiny->SetLocalRotation(Quat(1, 0, 0, 0));
    const bool ready = StorePopupController::IsFreeGemsAvailable();
    _tile->SetBadge(ready, BADGE_DELAY);
    if (ready) {
        _seq = Sequence(*_shiny)
                   .AppendInterval(SHAKE_AFTER)
                   .Append(Tween::PunchRotation(*_shiny, Vec3(SHAKE_DEGREES), SHAKE_SECONDS, 10, 1))
                   .AppendInterval(REST_SECONDS)
                   .Loops(FOREVER);
    }
}

void StoreHomeButtonController::CheckAndShow() {
    GameStateController::Instance()->CurrentState() == GameState::Home ? Show() : Hide();
}

void StoreHomeButtonController::Show() {
    ShowBadge();
    _tile->SlideIn();
}

void StoreHomeButtonController::Hide() {
    _tile->SlideOut();
}

void StoreHomeButtonController::CALLBACK_StoreOpen() {
    WindowsController::OpenStore(GameState::Home, nullptr);
}

} // namespace game
