/*
 * Ties the home, the camera flight and the interior together through two flags: _isInInterior is
 * the side the player is on or heading for, and _isAnimating says that the camera is between the
 * two. A tap only starts a flight; the flight's marker signals then swap the screens, the game
 * state and the home's objects. The slices are cached in _concreteScores and must be reloaded
 * after the stored scores change. Two pending flags in _persistence decide whether the newest
 * slice is replayed, one for the home and one for the interior.
 */
#include "liveops/belly/HoleBellyV2Controller.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/stage/HomeHole.h"
#include "host/sdk/Toruvan.h"
#include "liveops/belly/BellyMaps.h"
#include "liveops/belly/HoleBellyV2CameraController.h"
#include "liveops/belly/HoleBellyV2HomeView.h"
#include "liveops/belly/HoleBellyV2InteriorScreen.h"
#include "liveops/belly/HoleBellyV2InteriorView.h"
#include "liveops/belly/HoleBellyV2Layout.h"
#include "liveops/belly/HoleBellyV2MainMenuScreen.h"
#include "liveops/belly/HoleBellyV2PowerupView.h"
#include "match/core/powerups/PowerUpManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"

namespace game {

using namespace engine;

namespace {

// All in seconds. An automatic entry follows a fill, so it waits 1.5 + 1 = 2.5 seconds from the
// drop to the flight.
constexpr float FILL_WAIT = 1.5f;
constexpr float PLAIN_WAIT = 0.3f;
constexpr float AUTO_ENTRY_WAIT = 1;
constexpr float CLAIM_WAIT = 0.2f;
constexpr float LAUNCH_WAIT = 0.5f;
constexpr std::string_view CLAIM_PLACEMENT = "HoleBellyV2Claim";

HomeHole* HomeHoleView() {
    return HomeManager::Instance ? HomeManager::Instance->references.hole.Get() : nullptr;
}

void SetFooterShown(bool shown) {
    if (OptimizationHelper::IsMainMenuV2Enabled() && FooterController::Instance) {
        FooterController::Instance->Object().SetActive(shown);
    }
}

} // namespace

void HoleBellyV2Controller::Initialize() {
    // Both OnStart and OnHomeShown come here, in either order, and only the first call may connect
    // the signals.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    // Taken before a flight can move the hole, as LeaveHome puts it back here.
    if (HomeHole* hole = HomeHoleView()) {
        _homeHolePositionOld = hole->Object().Position();
    }
    if (HoleBellyV2Scores::IsEnabled()) {
        SetEnabled();
    }
}

void HoleBellyV2Controller::SetEnabled() {
    References& r = _references;
    r.mainMenuScreen->SetEnabled(true, true);
    r.mainMenuScreen->Enter.Connect(this, &HoleBellyV2Controller::OnEntryClicked);
    r.interiorScreen->Exit.Connect(this, &HoleBellyV2Controller::OnExitClicked);
    r.interiorScreen->Claim.Connect(this, &HoleBellyV2Controller::OnPowerupClaimed);
    r.cameraController->EnterInterior.Connect(this, &HoleBellyV2Controller::OnCameraEnterExitInterior);
    r.cameraController->Finish.Connect(this, &HoleBellyV2Controller::OnTransitionFinish);
    _isEnabled = true;
}

void HoleBellyV2Controller::OnUpdate() {
    if (_isEnabled) {
        // The camera only holds the fade as a number, so it is copied to the screen every frame.
        _references.interiorScreen->SetFade(_references.cameraController->FadeAmount());
    }
}

void HoleBellyV2Controller::LoadConcreteScores() {
    _concreteScores.clear();
    // A belly of no size has nothing to fill: every slice of it is empty.
    const float total = HoleBellyV2Scores::TotalScoreAmount();
    for (ScoreModel& score : HoleBellyV2Scores::LoadScoreData()) {
        // Fraction and objects are worked out before the score is moved into the list. 50 points
        // of a total of 200 make a slice of 0.25.
        const float fraction = total > 0 ? static_cast<float>(score.p) / total : 0;
        std::vector<std::string> objects = GetMapObjectsFor(score.m);
        _concreteScores.push_back({fraction, std::move(score), std::move(objects)});
    }
}

float HoleBellyV2Controller::GetProgress(bool includeLastScore) const {
    return HoleBellyV2Scores::Progress(_concreteScores, includeLastScore);
}

void HoleBellyV2Controller::DecreaseProgressBy(float progress) {
    // This changes the stored scores, not the cached slices, hence the reload before anyone asks
    // for the progress again.
    HoleBellyV2Scores::DecreaseProgressBy(progress);
    LoadConcreteScores();
}

std::vector<std::string> HoleBellyV2Controller::GetMapObjectsFor(const std::string& mapId) {
    const MapParameters* map = MapOrFirst(mapId);
    // Without a map the list is empty, and PlayFillAnimation then drops nothing.
    return map ? map->holeBellyV2Objects : std::vector<std::string>{};
}

/// The profile keeps the id of the last map played.
std::vector<std::string> HoleBellyV2Controller::GetLastMapObjects() {
    return GetMapObjectsFor(PlayerData::Instance().lastMap);
}

void HoleBellyV2Controller::OnHomeShown() {
    Initialize();
    if (!_isEnabled) {
        return;
    }
    _references.homeView->SetEnabled(true);
    // Later returns to the home only switch its view on again; the event, the replay and the
    // automatic entry get one chance per controller.
    if (std::exchange(_isHomeShown, true)) {
        return;
    }
    Toruvan::TrackCustomEvent("HoleBellyV2Home");
    LoadConcreteScores();
    // Read before it is cleared, and handed to the routine by value.
    const bool fill = _persistence.HasPendingNewObjectsForMainMenu();
    _persistence.SetHasPendingNewObjectsForMainMenu(false);
    // TryAutoEntry runs before the Save below, so the tutorial flag it may set is stored together
    // with the cleared pending flag. It also needs the slices loaded above.
    StartRoutine(HomeSequence(fill, TryAutoEntry(fill)));
    _persistence.Save();
}

/// Once per player, on a home that shows a new slice dropping in, from the configured game on, at two thirds.
bool HoleBellyV2Controller::TryAutoEntry(bool fill) {
    const bool due = fill && GameStateController::Instance()->CurrentState() == GameState::Home &&
                     !_persistence.TutorialCompleted() &&
                     ServiceLocator::GetGameCount() >= HoleBellyV2Scores::Config().autoNavigateAppearance &&
                     GetProgress(true) >= AUTO_ENTRY_PROGRESS;
    if (due) {
        // Marked when the entry is decided, not when it happens, so leaving the home during the
        // wait still uses it up. The blocker keeps taps away until the flight's start marker lifts
        // it.
        _persistence.SetTutorialCompleted(true);
        _references.mainMenuScreen->SetBlockerEnabled(true);
    }
    return due;
}

Routine HoleBellyV2Controller::HomeSequence(bool fill, bool autoEntry) {
    if (fill) {
        co_await NextFrame();
        _references.homeView->PlayFillAnimation(GetLastMapObjects());
        co_await Seconds(FILL_WAIT);
    } else {
        co_await Seconds(PLAIN_WAIT);
    }
    TryShowIndicators();
    if (autoEntry) {
        co_await Seconds(AUTO_ENTRY_WAIT);
        // Goes the same way as a tap, so the checks and the opening event apply here too.
        OnEntryClicked();
    }
}

void HoleBellyV2Controller::TryShowIndicators() {
    if (!_references.mainMenuScreen) {
        return;
    }
    const float p = GetProgress(true);
    // The two badges exclude each other: with a cost of a third, 0.2 lights neither, 0.5 the first
    // and 1 the second.
    _references.mainMenuScreen->SetIndicatorsEnabled(p >= HoleBellyV2InteriorScreen::CLAIM_COST && p < 1,
                                                     p >= 1, false);
}

void HoleBellyV2Controller::OnEntryClicked() {
    if (_isAnimating || !StartFlightIn()) {
        return;
    }
    Toruvan::TrackCustomEvent("HoleBellyV2Open");
    _persistence.SetTutorialCompleted(true);
    _persistence.Save();
}

/// A flight that cannot start must not leave the home behind its blocker.
bool HoleBellyV2Controller::StartFlightIn() {
    // Set before the camera is asked, because PlayInAnimation raises the start marker within the
    // call and OnTransitionFinish reads this flag to tell the way in from the way out.
    _isInInterior = true;
    // Before the flight, whose start marker lifts it again at once.
    _references.mainMenuScreen->SetBlockerEnabled(true);
    if (_references.cameraController->PlayInAnimation()) {
        return true;
    }
    Log::Error("[HoleBellyV2Controller] The camera cannot fly into the belly; it stays shut");
    _isInInterior = false;
    _references.mainMenuScreen->SetBlockerEnabled(false);
    return false;
}

bool HoleBellyV2Controller::TakeBackKey() {
    // On the way out _isInInterior is already false, so _isAnimating is what keeps the key here
    // until the home is back.
    if (!_isInInterior && !_isAnimating) {
        return false;
    }
    OnExitClicked();
    return true;
}

void HoleBellyV2Controller::OnExitClicked() {
    if (_isAnimating) {
        return;
    }
    // Cleared first, since PlayOutAnimation raises the end marker at once and OnTransitionFinish
    // must already read it as a departure.
    _isInInterior = false;
    _references.cameraController->PlayOutAnimation();
}

/// The way out plays the way in backwards, so there the end marker comes first and the start marker last.
void HoleBellyV2Controller::OnTransitionFinish(bool isEnd) {
    if (isEnd) {
        // At the end marker a player heading in has arrived, so the animation is over; one heading
        // out is just leaving, so it begins.
        _isAnimating = !_isInInterior;
    } else if (_isInInterior) {
        _isAnimating = true;
        SetInside(true);
    } else {
        _isAnimating = false;
        SetInside(false);
        // Claims made inside may have lowered the progress, so the badges are worked out again.
        TryShowIndicators();
    }
}

/// At the start marker: the state, the footer, the interior and the home's button change sides.
void HoleBellyV2Controller::SetInside(bool inside) {
    GameStateController::Instance()->SetCurrentState(inside ? GameState::HoleBellyV2 : GameState::Home);
    SetFooterShown(!inside);
    _references.interiorView->SetEnabled(inside);
    if (inside) {
        _references.mainMenuScreen->SetBlockerEnabled(false);
    }
    _references.mainMenuScreen->SetEnabled(!inside, true);
}

void HoleBellyV2Controller::OnCameraEnterExitInterior() {
    // The flag was set when the flight was asked for, so at the crossing it names the side being
    // entered.
    if (_isInInterior) {
        EnterHome();
    } else {
        LeaveHome();
    }
}

/// The crossing on the way in: the home goes, the interior is laid out and the newest slice falls in.
void HoleBellyV2Controller::EnterHome() {
    // Reloaded ahead of the progress and the routine below, which both read the cached slices.
    LoadConcreteScores();
    Log::Info("[HoleBellyV2Controller] Current Fill Progress = {}", GetProgress(true));
    ShowHome(false);
    if (HomeHole* hole = HomeHoleView()) {
        const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
        hole->Object().SetLocalScale(layout.homeHoleScale);
        hole->Object().SetPosition(layout.homeHolePosition.Vec());
    }
    _references.interiorScreen->SetInteriorPanelEnabled(true);
    // While a slice is still to fall, the meter leaves it out; InteriorSequence adds it once the
    // fall is over.
    _references.interiorScreen->SetProgress(GetProgress(!_persistence.HasPendingNewObjectsForInterior()));
    _references.homeView->SetEnabled(false);
    StartRoutine(InteriorSequence());
}

void HoleBellyV2Controller::LeaveHome() {
    ShowHome(true);
    if (HomeHole* hole = HomeHoleView()) {
        hole->Object().SetLocalScale(1);
        // Undoes what EnterHome did to the hole, with the position remembered by Initialize.
        hole->Object().SetPosition(_homeHolePositionOld);
    }
    _references.interiorScreen->SetInteriorPanelEnabled(false);
    _references.homeView->SetEnabled(true);
}

void HoleBellyV2Controller::ShowHome(bool shown) {
    for (const Ref<SceneObject>& object : _references.showHideSceneObjects) {
        if (object) {
            object->SetActive(shown);
        }
    }
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(shown);
    }
    if (HomeHole* hole = HomeHoleView()) {
        hole->SetStateCylinder(shown);
    }
}

Routine HoleBellyV2Controller::InteriorSequence() {
    co_await NextFrame();
    const bool pending = _persistence.HasPendingNewObjectsForInterior();
    _references.interiorView->SetFill(_concreteScores, pending);
    if (pending) {
        // The newest slice is the last in the list; with no slices, null is passed instead of
        // calling back() on an empty vector.
        co_await _references.interiorView->FallInObjects(_concreteScores.empty() ? nullptr
                                                                                 : &_concreteScores.back());
        _references.interiorScreen->SetProgress(GetProgress(true));
    }
    // Cleared only after the fall, so a sequence stopped halfway leaves the slice pending for the
    // next entry.
    _persistence.SetHasPendingNewObjectsForInterior(false);
    _persistence.Save();
}

void HoleBellyV2Controller::OnPowerupClaimed(HoleBellyV2PowerupView& view, float progressCost) {
    // A belly of no size has no progress to pay with.
    if (HoleBellyV2Scores::TotalScoreAmount() <= 0) {
        return;
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem(POWER_UP_TYPES.NameOf(view.PowerupType()),
                                                        "hole_belly", "powerup");
    // Stays up through the whole claim; both ways out of the routine lift it.
    _references.interiorScreen->SetBlockerEnabled(true);
    StartRoutine(Claim(&view, progressCost));
}

Routine HoleBellyV2Controller::Claim(Ref<HoleBellyV2PowerupView> view, float progressCost) {
    // Lives in the routine's frame, which stays alive while suspended, so the callback may write
    // to it by reference. If it is never called, the claim counts as unpaid.
    bool paid = false;
    co_await _references.rvProcessor->HandleRvClick(
        this, [&paid](bool earned) { paid = earned; }, std::string(CLAIM_PLACEMENT));
    // The view is checked again because it may have gone during the wait.
    if (!paid || !view) {
        _references.interiorScreen->SetBlockerEnabled(false);
        co_return;
    }
    co_await Seconds(CLAIM_WAIT);
    // Paid before the effects play, so the meter and the sinking pile both run to the reduced
    // progress.
    DecreaseProgressBy(progressCost);
    _references.interiorScreen->SetProgress(GetProgress(true));
    view->PlayConfetti();
    co_await _references.interiorView->DecreaseFillTo(GetProgress(true));
    co_await Seconds(LAUNCH_WAIT);
    *PowerUpManager::StartWithPowerup = view->PowerupType();
    // The power-up is stored just above, before this call, so that it is in place when play
    // begins.
    if (HomeManager::Instance) {
        HomeManager::Instance->PlayWithAvailablePowerUp();
    }
    _references.interiorScreen->SetBlockerEnabled(false);
}

} // namespace game
