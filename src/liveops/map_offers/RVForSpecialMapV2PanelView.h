#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"
#include "foundation/modes/MapManager.h"

namespace game {

class SpecialMapPopup;

/// The second version's popup: a world still locked in the shop, the offer's time left, a video that plays
/// the world at once (no ticket takes its place) and "no thanks", which only closes it. Its countdown stops
/// while the video plays.
class RVForSpecialMapV2PanelView final : public engine::ui::Widget {
public:
    /// The countdown on the panel has run out.
    engine::Signal<> TimerFinish;
    engine::Signal<> Hidden;
    /// The video has been watched: the world on show is to be played.
    engine::Signal<> Watched;

    void Show(int remainingSeconds, MapManager::Map map);
    void Hide();
    bool IsShown() const;
    const MapManager::Map& CurrentMap() const { return _currentMap; }
    /// "level_win_mfzs_" and the world's id: the video's placement and the item of its events.
    std::string ItemId() const;

    void OnRvClicked();
    void OnNoThanksClicked() { Hide(); }

private:
    void Build() override;
    void OnVideoAnswered(bool rewarded);

    engine::Ref<SpecialMapPopup> _popup;
    MapManager::Map _currentMap;
    engine::RoutineHandle _promoHider;
    bool _videoPending = false;
    /// A video has paid for the world, but the home refused the match.
    bool _paid = false;
};

} // namespace game
