/*
 * Slides the classic home's rank button in and out at the left edge and keeps its medal on the
 * current rank. Each game state change runs through BelongsToHome, which picks Show or Hide. The
 * base class's BeginShow and BeginHide then decide whether a slide starts, so a hide asked for
 * during an XP flight waits until the flight is over.
 */
#include "progression/characters_unlocking/HolesButtonController.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/state/GameStateController.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Anchored x of the button, shown and hidden.
constexpr float IN_X = 10;
// -(228 + 24) = -252: the button's whole width and a margin.
constexpr float OUT_X = -(HolesButtonController::SIZE.x + 24);
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float FLIGHT_DELAY = 0.2f;
constexpr float MEDAL_SIZE = 68;
constexpr float PUNCH_SCALE = 1.2f;
constexpr float PUNCH_SECONDS = 0.2f;

/// Where ranks unlock characters in this home, the button belongs to its Home state.
bool BelongsToHome() {
    const GameStateController* states = GameStateController::Instance();
    return FeatureManager::Config().CharactersUnlocking && !OptimizationHelper::IsMainMenuV2Enabled() &&
           OptimizationHelper::HasPlayed(Configs().charactersUnlocking.FirstTimeAppearance) && states &&
           states->IsHomeVisible();
}

} // namespace

void HolesButtonController::Build() {
    RankButton::Build();
    Sized(SIZE.x, SIZE.y);
    Face().Sized(SIZE.x - 24, 56).At(ui::RIGHT);
    // 228 - 24 - 68 + 4 makes the bar 140 wide, so it follows SIZE and MEDAL_SIZE.
    Bar().Sized(SIZE.x - 24 - MEDAL_SIZE + 4, 30).At(ui::RIGHT, {-10, 2});
    _rankIcon = theme::AddIcon(*this, "medal", {}, MEDAL_SIZE).At(ui::LEFT);
}

void HolesButtonController::OnCreate() {
    RankButton::OnCreate();
    Instance = this;
    GetRect().SetAnchoredX(OUT_X);
}

void HolesButtonController::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &HolesButtonController::OnGameStateChange);
    // The state may have been set before this connection, so it is read once by hand.
    OnGameStateChange();
}

void HolesButtonController::OnDisable() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void HolesButtonController::OnGameStateChange() {
    BelongsToHome() ? Show() : Hide();
}

void HolesButtonController::DisplayWithAnimation(bool state) {
    // True does not force the button in: it still has to pass BelongsToHome.
    state ? OnGameStateChange() : Hide();
}

// The caller's delay is dropped, even the one second that Initialize passes for an arriving home.
float HolesButtonController::FlightDelay(float /*delay*/) const {
    return FLIGHT_DELAY;
}

void HolesButtonController::Show() {
    if (!BeginShow()) {
        return;
    }
    Slide(IN_X, Ease::OutBack, nullptr);
}

void HolesButtonController::Hide() {
    if (!BeginHide()) {
        return;
    }
    Slide(OUT_X, Ease::OutQuad, [this] { EndHide(); });
}

void HolesButtonController::Slide(float x, Ease ease, std::function<void()> then) {
    // A show may interrupt a hide, and two tweens must not move x together.
    _slide.Kill();
    _slide = ui::TweenAnchoredX(*this, x, SLIDE_SECONDS).Eased(ease);
    if (then) {
        _slide.OnComplete(this, std::move(then));
    }
}

void HolesButtonController::OnRankShown(int rank) {
    _rankIcon->SetSprite(RankManager::Instance->GetRankParameters(rank).icon);
}

void HolesButtonController::OnRankUp() {
    // The base class has already set currentRank to the new rank.
    OnRankShown(currentRank);
    _punch.Kill();
    // A punch cut short would leave the medal somewhere between 1 and 1.2.
    _rankIcon->Object().SetLocalScale(1);
    _punch = Sequence(*_rankIcon)
                 .Append(Tween::Scale(*_rankIcon, PUNCH_SCALE, PUNCH_SECONDS))
                 .AppendInterval(PUNCH_SECONDS)
                 .Append(Tween::Scale(*_rankIcon, 1, PUNCH_SECONDS));
}

} // namespace game
