/*
 * Keeps one timed offer going out of two saved numbers, its start time and the position in the
 * list of worlds. A press of Play comes in through TryShowPanelOnPlayClicked, which starts an
 * offer and opens the panel; from then on the panel and the side button take turns, joined by the
 * signals connected in OnCreate. Whether an offer runs is worked out from the clock at each call,
 * not held in a flag. An offer that is ended here has its start time set to CLEARED, and that has
 * to happen before anything asks IsOfferActive again.
 */
#include "liveops/map_offers/RVForSpecialMapV2Controller.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/ports/FastLoadingPort.h"
#include "liveops/map_offers/RVForSpecialMapV2ButtonView.h"
#include "liveops/map_offers/RVForSpecialMapV2PanelView.h"
#include "liveops/map_offers/SpecialMapSchedule.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {

using namespace engine;

RVForSpecialMapV2Controller::RVForSpecialMapV2Controller(RVForSpecialMapV2PanelView& panel,
                                                         RVForSpecialMapV2ButtonView& button)
    : _panelView(panel), _buttonView(button) {}

bool RVForSpecialMapV2Controller::IsEnabled() {
    return FeatureManager::Config().SpecialMapV2.IsEnabled();
}

const RVForSpecialMapV2Config& RVForSpecialMapV2Controller::Config() {
    return Configs().rvForSpecialMapV2Config;
}

// Looks at the switch and the game count alone; a running offer and the lack of a locked world are
// for the caller to rule out.
bool RVForSpecialMapV2Controller::CanShow() {
    const RVForSpecialMapV2Config& config = Config();
    return IsEnabled() && OptimizationHelper::IsOfferGame(ServiceLocator::GetGameCount(),
                                                          config.firstTimeAppearance, config.showInterval);
}

void RVForSpecialMapV2Controller::OnCreate() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Connect(this, &RVForSpecialMapV2Controller::OnGameStateChanged);
    }
    _panelView->TimerFinish.Connect(this, &RVForSpecialMapV2Controller::OnPanelTimerFinished);
    _panelView->Hidden.Connect(this, &RVForSpecialMapV2Controller::OnPanelHidden);
    // The world comes from the panel, not from a fresh search, so the one played is the one the
    // video was watched for.
    _panelView->Watched.Connect(this, [this] { SetAndPlayMap(_panelView->CurrentMap()); });
    _buttonView->Click.Connect(this, &RVForSpecialMapV2Controller::ShowPanel);
    _buttonView->TimerFinish.Connect(this, &RVForSpecialMapV2Controller::OnButtonTimerFinished);
    _buttonView->Hide(true);
}

DateTime RVForSpecialMapV2Controller::GetLastOfferStartTime() const {
    return DateTime::FromUnixSeconds(_persistence.LastOfferStartTimestamp());
}

bool RVForSpecialMapV2Controller::IsOfferActive() const {
    if (_persistence.LastOfferStartTimestamp() <= RVForSpecialMapV2PersistenceController::CLEARED) {
        return false;
    }
    // The end itself is outside: with a duration of 10 minutes, say, the offer is over exactly 10
    // minutes after its start.
    return (DateTime::UtcNow() - GetLastOfferStartTime()).TotalMinutes() < Config().durationMinutes;
}

// Counts from the saved start, so it goes on falling while the game is closed, and it drops below
// zero after the end, as nothing clamps it.
int RVForSpecialMapV2Controller::GetOfferRemainingSeconds() const {
    const TimeSpan left = GetLastOfferStartTime().AddMinutes(Config().durationMinutes) - DateTime::UtcNow();
    return static_cast<int>(left.TotalSeconds());
}

// More than a getter: each search writes the position it stops at to the saves. With four worlds,
// a saved 3 and worlds 3 and 0 unlocked, it tries 3, 0 and 1 and saves 1. With all four unlocked,
// the steps lead back to 3 and the result is null.
MapManager::Map RVForSpecialMapV2Controller::GetCurrentLockedMap() {
    const std::vector<std::string>& ids = Config().mapIds;
    const int count = static_cast<int>(ids.size());
    if (count == 0 || !MapManager::Instance) {
        return nullptr;
    }
    int index = WrappedPosition(_persistence.CurrentMapIndex(), count);
    const std::string* found = nullptr;
    for (int tries = 0; tries < count && !found; ++tries) {
        if (!WorldPopupController::IsMapUnlocked(ids[index])) {
            found = &ids[index];
        } else {
            index = NextRotationPosition(index, count);
        }
    }
    _persistence.SetCurrentMapIndex(index);
    _persistence.Save();
    return found ? MapManager::Instance->GetMapWithId(*found) : nullptr;
}

void RVForSpecialMapV2Controller::ClearCurrentOffer() {
    _persistence.SetLastOfferStartTimestamp(RVForSpecialMapV2PersistenceController::CLEARED);
    _persistence.Save();
}

bool RVForSpecialMapV2Controller::EndIfNothingLeft() {
    // The clock is asked first, so that with no offer running there is no search here and the
    // saved position stays put.
    if (!IsOfferActive() || GetCurrentLockedMap()) {
        return false;
    }
    ClearCurrentOffer();
    _buttonView->Hide(false);
    return true;
}

bool RVForSpecialMapV2Controller::TryShowPanelOnPlayClicked() {
    // A running offer lets Play go on to the ordinary match. One that has just been ended for want
    // of a world goes on to the next check, which turns it down.
    if (IsOfferActive() && !EndIfNothingLeft()) {
        return false;
    }
    if (!GetCurrentLockedMap() || !CanShow()) {
        return false;
    }
    StartOfferAndShowPanel();
    return true;
}

void RVForSpecialMapV2Controller::StartOfferAndShowPanel() {
    // NEVER is -1 and CLEARED is 0, so an earlier offer passes this test whether it was cleared or
    // ran out. In a list of four, a saved 3 moves on to 0; if that world is unlocked, the search
    // in ShowPanel goes on from there.
    if (_persistence.LastOfferStartTimestamp() >= RVForSpecialMapV2PersistenceController::CLEARED) {
        // Each new offer moves on to the next world; the very first keeps its place.
        _persistence.SetCurrentMapIndex(
            NextRotationPosition(_persistence.CurrentMapIndex(), static_cast<int>(Config().mapIds.size())));
    }
    _persistence.SetLastOfferStartTimestamp(DateTime::UtcNow().ToUnixSeconds());
    _persistence.Save();
    ShowPanel();
}

void RVForSpecialMapV2Controller::ShowPanel() {
    _buttonView->Hide(true);
    if (MapManager::Map map = GetCurrentLockedMap()) {
        _panelView->Show(GetOfferRemainingSeconds(), std::move(map));
    } else {
        ClearCurrentOffer();
    }
}

void RVForSpecialMapV2Controller::SetAndPlayMap(MapManager::Map newMap) {
    // Holds the map itself, so a later change of the panel's world does not alter which one is
    // played.
    const auto choose = [newMap = std::move(newMap)] {
        MapManager::Instance->SetCurrentMap(newMap);
        MapManager::Instance->ToReset = true;
    };
    FastLoadingPort::Get().StartMatch(choose, [] { HomeManager::Instance->Play(false); });
}

bool RVForSpecialMapV2Controller::OnHomeShown() {
    const GameStateController* states = GameStateController::Instance();
    // Away from the home the button is left as it is; OnGameStateChanged hides it there.
    if (!states || !states->IsHomeVisible()) {
        return false;
    }
    if (!IsEnabled() || !IsOfferActive() || EndIfNothingLeft()) {
        _buttonView->Hide(false);
        return false;
    }
    // The worlds shop's questions are answered from the saves, so the button need not wait for the shop.
    _buttonView->Show(GetOfferRemainingSeconds(), false);
    return true;
}

void RVForSpecialMapV2Controller::OnGameStateChanged() {
    const GameStateController* states = GameStateController::Instance();
    if (!states->IsHomeVisible()) {
        _buttonView->Hide(false);
    } else if (HomeManager::Instance && HomeManager::Instance->IsClassic()) {
        // The second home's navigation tells the offer itself.
        OnHomeShown();
    }
}

void RVForSpecialMapV2Controller::OnButtonTimerFinished() {
    ClearCurrentOffer();
    _buttonView->Hide(false);
}

void RVForSpecialMapV2Controller::OnPanelTimerFinished() {
    // Cleared before the panel hides: Hide fires Hidden, and OnPanelHidden would bring the side
    // button back if the offer still counted as running.
    ClearCurrentOffer();
    _panelView->Hide();
}

void RVForSpecialMapV2Controller::OnPanelHidden() {
    // The panel's countdown stands still during a video but the offer's clock does not, so the
    // button takes its time afresh, and stays away if the offer ran out meanwhile.
    if (IsOfferActive()) {
        _buttonView->Show(GetOfferRemainingSeconds(), false);
    }
}

} // namespace game
