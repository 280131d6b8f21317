/*
 * Activates the button's object when the caller, the config and the number of games played all
 * agree, and reports its event at most once.
 */
#include "home/play/StartBiggerButtonController.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "home/play/HomePlay.h"
#include "platform_bridge/tickets/RvButtonBase.h"

namespace game {

void StartBiggerButtonController::SetRebornRvBtnVisibility(bool show) {
    const int firstGame = Configs().rebornMainScreenConfig.StartBiggerFirstTimeAppearance;
    Object().SetActive(show && HomePlay::StartBiggerEnabledByConfig() &&
                       OptimizationHelper::HasPlayed(firstGame));
}

void StartBiggerButtonController::RefreshIconsState() {
    _rvIndicationElement->SetActive(true);
    // The exchange runs only when no ticket pays, so a refresh with a ticket leaves the flag alone
    // and a later one can still report.
    if (!RvButtonBase::PaysWithTicket() && !std::exchange(_currentLobbySessionShowEventWasTracked, true)) {
        OptimizationCustomEventTrackerWrapper::TrackCustomEvent(AnalyticsController::RV_Play_Bigger);
    }
}

} // namespace game
