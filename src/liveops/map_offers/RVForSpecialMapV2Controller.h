#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "foundation/modes/MapManager.h"
#include "liveops/map_offers/RVForSpecialMapV2PersistenceController.h"

namespace game {

class RVForSpecialMapV2ButtonView;
class RVForSpecialMapV2PanelView;

/// The second version of the special-map offer: on some presses of Play it offers, for a video, a match on
/// the next world of its list that the shop has not unlocked yet. From then on the offer runs for a few
/// minutes of wall-clock time, and a side button with its countdown opens it again. Watching plays the world
/// at once, behind the fast loading screen; the offer goes on running.
class RVForSpecialMapV2Controller final : public engine::SingletonMB<RVForSpecialMapV2Controller> {
public:
    RVForSpecialMapV2Controller(RVForSpecialMapV2PanelView& panel, RVForSpecialMapV2ButtonView& button);

    static bool IsEnabled();
    static const RVForSpecialMapV2Config& Config();
    /// On a game of its schedule.
    static bool CanShow();

    /// True when the panel has taken the press of Play.
    bool TryShowPanelOnPlayClicked();
    /// Each time the home comes to the front: brings the side button while an offer runs. True when it does.
    bool OnHomeShown();

    bool IsOfferActive() const;
    int GetOfferRemainingSeconds() const;
    engine::DateTime GetLastOfferStartTime() const;
    /// The first world of the list, from the saved position on, that is neither bought nor free, and the
    /// position moves up to it; none when every one is unlocked.
    MapManager::Map GetCurrentLockedMap();
    void ClearCurrentOffer();
    void StartOfferAndShowPanel();
    void ShowPanel();
    /// Behind the fast loading screen; should the home refuse the match, the map chosen before comes back.
    void SetAndPlayMap(MapManager::Map newMap);

private:
    void OnCreate() override;
    void OnGameStateChanged();
    void OnButtonTimerFinished();
    void OnPanelTimerFinished();
    void OnPanelHidden();
    /// An offer that runs with no world left to show is over.
    bool EndIfNothingLeft();

    RVForSpecialMapV2PersistenceController _persistence;
    engine::Ref<RVForSpecialMapV2PanelView> _panelView;
    engine::Ref<RVForSpecialMapV2ButtonView> _buttonView;
};

} // namespace game
