/*
 * Leads a tap on the watch button through the video to the request for a match. Show puts the
 * world and its countdown on the card, OnRvClicked asks for the video, and OnVideoAnswered fires
 * Watched, on which the controller starts the match. If the home refuses, `_paid` remembers the
 * video and the next tap asks for the match straight away.
 */
#include "liveops/map_offers/RVForSpecialMapV2PanelView.h"

#include "engine/ui/Canvas.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "liveops/common/TimerView.h"
#include "liveops/map_offers/SpecialMapPopup.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void RVForSpecialMapV2PanelView::Build() {
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    // The `true` gives the card its countdown; the methods below use Timer() without a check.
    _popup = Object()
                 .AddChild<SpecialMapPopup>(
                     "popup",
                     SpecialMapPopup::Texts{Tr("TXT_MAP_OFFER_TITLE"), Tr("TXT_MAP_OFFER_V2_HEADLINE")}, true)
                 .Fill();
    _popup->Watch.Connect(this, &RVForSpecialMapV2PanelView::OnRvClicked);
    _popup->Decline.Connect(this, &RVForSpecialMapV2PanelView::OnNoThanksClicked);
}

std::string RVForSpecialMapV2PanelView::ItemId() const {
    return std::string(AnalyticsController::RV_Play_Special_Map_V2) + "_" +
           (_currentMap ? _currentMap->id : "");
}

bool RVForSpecialMapV2PanelView::IsShown() const {
    return _popup->IsOpen();
}

// `map` must not be null, as its picture and name are read below; the controller passes only a
// world it has found.
void RVForSpecialMapV2PanelView::Show(int remainingSeconds, MapManager::Map map) {
    GameStateController::Instance()->SetCurrentState(GameState::RVforSpecialMapV2);
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    TimerView& timer = *_popup->Timer();
    // Dropping the old connection first keeps TimerFinish from firing twice when Show comes again
    // without a Hide between.
    timer.Finish.Disconnect(this);
    timer.Finish.Connect(this, [this] { TimerFinish.Fire(); });
    timer.StartTimer(remainingSeconds);
    // What was paid for is that world, and no other.
    _paid = _paid && _currentMap && map && _currentMap->id == map->id;
    // Replaced only after the test above, which needs the world shown last, and before ItemId,
    // which reads the new one.
    _currentMap = std::move(map);
    _popup->ShowMap(_currentMap->shopPreview, _currentMap->mapName);
    _popup->Open();
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(ItemId(), true);
}

void RVForSpecialMapV2PanelView::Hide() {
    if (!_popup->IsOpen()) {
        return;
    }
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    TimerView& timer = *_popup->Timer();
    timer.Finish.Disconnect(this);
    timer.StopTimer();
    _promoHider.Stop();
    _popup->Close();
    // Comes last, so that listeners find the popup closed and the home's state set.
    Hidden.Fire();
}

void RVForSpecialMapV2PanelView::OnRvClicked() {
    if (_paid) {
        OnVideoAnswered(true);
        return;
    }
    // A second tap, or one on "no thanks", while the video plays would answer the same offer twice.
    if (std::exchange(_videoPending, true)) {
        return;
    }
    _popup->SetInteractable(false);
    // Left running, it could end the offer and close the panel in the middle of the video.
    _popup->Timer()->StopTimer();
    OptimizationCustomEventTrackerWrapper::TrackClickEvent(ItemId(), true);
    SDKManager::ShowVideo(ItemId(), this, [this](bool rewarded) { OnVideoAnswered(rewarded); });
}

void RVForSpecialMapV2PanelView::OnVideoAnswered(bool rewarded) {
    _videoPending = false;
    if (!rewarded) {
        _popup->SetInteractable(true);
        _popup->Timer()->ResumeTimer();
        return;
    }
    _popup->AwaitStart([this] {
        _paid = true;
        _popup->Timer()->ResumeTimer();
    });
    Watched.Fire();
}

} // namespace game
