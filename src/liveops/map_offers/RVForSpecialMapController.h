#pragma once

#include "engine/motion/Routine.h"
#include "engine/ui/Widget.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "foundation/modes/MapManager.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

class RvButtonDecorator;
class SpecialMapPopup;

/// The first version of the special-map offer: on some presses of Play, a popup offers the next match on one
/// of a few special worlds (Mars, Winter, Office, Farm), in turn, for a video or a ticket; "no thanks" plays
/// the ordinary match. The worlds need not have been bought. It stands down while the second version is on.
class RVForSpecialMapController final : public engine::ui::Widget {
public:
    static constexpr std::string_view MapIndexKey = "Kavrin.Optimization.RvForSpecialMap.LastMapIndex";
    /// The worlds it may offer, each with its picture on the popup.
    static constexpr std::array<std::string_view, 4> PREVIEWED_MAPS{"Mars", "Winter", "Office", "Farm"};

    static inline engine::Ref<RVForSpecialMapController> Instance;

    static const RVForSpecialMapConfig& Config();
    /// On a game of its schedule, with a world to offer, while the second version is not on.
    bool CanShow() const;
    /// `callback` starts the match, on the special world after a video and on the ordinary one after "no
    /// thanks".
    void Show(std::function<void()> callback);
    void CALLBACK_BUTTON_WatchRv();
    void CALLBACK_BUTTON_Skip();
    void OnVideoRewarded(bool rewarded);
    /// Moves the saved position one step on and gives it; -1 for an empty rotation.
    int GetMapIndex();
    /// The world on show; empty while none is.
    std::string_view OfferedMap() const;

private:
    /// A picture of one of the worlds, from its model.
    struct Preview {
        std::string mapId;
        engine::Sprite picture;
        std::string mapName;
    };

    void OnCreate() override;
    void Build() override;
    void ShowPreview();
    void Start();

    std::vector<Preview> _previews;
    engine::Ref<SpecialMapPopup> _popup;
    engine::Ref<RvButtonDecorator> _rvBtn;
    std::function<void()> _callback;
    std::vector<std::string> _mapsRotation;
    int _currentMapIndex = -1;
    /// A video has paid for the world, but the home refused the match.
    bool _paid = false;
    engine::RoutineHandle _promoHider;
};

} // namespace game
