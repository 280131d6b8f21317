/*
 * Decides when the home shows the side button of the special mode, and turns a tap on it into a
 * match paid for in advance. With the feature on, OnEnable connects CheckAndShow to the game
 * state, and each change then shows or hides the button by the answer of MayShow. A tap goes
 * through HandleRvClick to OnVideoRewarded, which starts the match in the mode that GetMode names.
 */
#include "liveops/special_mode/RvForSpecialModeHomeButtonController.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "liveops/common/ActiveOfferStackController.h"
#include "liveops/special_mode/RvForSpecialModePopupController.h"
#include "liveops/special_mode/SpecialModeSideButton.h"
#include "liveops/special_mode/SpecialModeStart.h"
#include "liveops/special_mode/SpecialModeWindow.h"
#include "progression/offers/SpecialOfferV2Controller.h"
#include "progression/offers/SpecialOfferV3Controller.h"
#include "progression/special_offer/SpecialOfferController.h"

namespace game {

using namespace engine;

namespace {

bool IsSwitchedOn() {
    return FeatureManager::Config().RVForSpecialMode.IsEnabled();
}

bool IsOfferStackLive() {
    return ActiveOfferStackController::Instance() && ActiveOfferStackController::IsEnabled();
}

/// Without the column of side offers, a running special offer has the side to itself.
bool IsAnySpecialOfferActive() {
    const SpecialOfferV2Controller* second = SpecialOfferV2Controller::Instance.Get();
    const SpecialOfferV3Controller* third = SpecialOfferV3Controller::Instance.Get();
    return SpecialOfferController::IsOfferActive() || (second && second->IsOfferActive()) ||
           (third && third->IsOfferActive());
}

} // namespace

RvForSpecialModeHomeButtonController::RvForSpecialModeHomeButtonController(
    RvForSpecialModePopupController& popup, SpecialModeSideButton* button)
    : _popup(popup), _button(button) {
    // The button may be null: then nothing is connected, and EnableContent and DisableContent do
    // nothing.
    if (button) {
        button->Pressed.Connect(this, &RvForSpecialModeHomeButtonController::CALLBACK_BUTTON_WatchRv);
    }
}

void RvForSpecialModeHomeButtonController::OnEnable() {
    // With the feature off the state signal is not connected, so later state changes do not bring
    // the button back.
    if (!IsSwitchedOn()) {
        DisableContent();
        return;
    }
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Connect(this, &RvForSpecialModeHomeButtonController::CheckAndShow);
    }
    // The signal tells of changes only, so the state already in force is checked once here.
    CheckAndShow();
}

// Undoes the Connect of OnEnable; otherwise a disabled controller would go on showing and hiding
// the button.
void RvForSpecialModeHomeButtonController::OnDisable() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

// A live offer stack settles the offer question: with it a running special offer does not matter,
// without it one such offer keeps the button away. With no GameStateController the answer is no.
bool RvForSpecialModeHomeButtonController::MayShow() const {
    const GameStateController* states = GameStateController::Instance();
    return states && states->IsHomeVisible() && (IsOfferStackLive() || !IsAnySpecialOfferActive()) &&
           SpecialModeWindow::IsSpecialModeInProgress();
}

// Without the popup, index 0 stands in for its last mode, so there is a mode to show and to play
// either way.
int RvForSpecialModeHomeButtonController::GetMode() const {
    return SpecialModeWindow::GetMode(_popup ? _popup->CurrentModeIndex() : 0);
}

void RvForSpecialModeHomeButtonController::CheckAndShow() {
    if (!MayShow()) {
        DisableContent();
        return;
    }
    EnableContent();
    // Sent at each check that passes, so one offer window can give several show events.
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(fmt::format("rv_special_mode_home_{}", GetMode()),
                                                          false);
}

void RvForSpecialModeHomeButtonController::EnableContent() {
    if (_button) {
        _button->Show(GetMode(), SpecialModeWindow::GetExpireDate(), [this] { DisableContent(); });
    }
}

void RvForSpecialModeHomeButtonController::DisableContent() {
    if (_button) {
        _button->Hide();
    }
}

void RvForSpecialModeHomeButtonController::CALLBACK_BUTTON_WatchRv() {
    // A match on its way has been paid for already.
    if (HomeManager::Instance && HomeManager::Instance->IsCommitted()) {
        return;
    }
    StartRoutine(HandleRvClick(
        this, [this](bool rewarded) { OnVideoRewarded(rewarded); },
        AnalyticsController::RV_Play_Special_Mode));
    // Tracked once the routine is started, whatever comes of the video.
    OptimizationCustomEventTrackerWrapper::TrackClickEvent(fmt::format("rv_special_mode_home_{}", GetMode()),
                                                           true);
}

void RvForSpecialModeHomeButtonController::OnVideoRewarded(bool rewarded) {
    // Asked again after the tap's own check, as the home may have committed to a match while the
    // video ran.
    if (!rewarded || (HomeManager::Instance && HomeManager::Instance->IsCommitted())) {
        return;
    }
    const SpecialMode& mode = SpecialModeWindow::ModeAt(GetMode());
    SDKManager::SendTjSelfGame("", "", mode.statisticsLabel, "", "", "");
    StartSpecialMatch(*this, mode, [] {
        // Looked up when the callback runs and not captured beforehand, as the home may be gone by
        // then.
        if (HomeManager::Instance) {
            HomeManager::Instance->PlayPaid();
        }
    });
}

} // namespace game
