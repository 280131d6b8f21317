#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace game {

class DailyRewardsPanel;

/// The offer after one missed day: a video fills the gap and pays both days, or the week starts again. What
/// the calendar would otherwise offer, its close among them, waits behind it.
class SkippedDayPanel final : public engine::ui::Placeable<SkippedDayPanel> {
public:
    explicit SkippedDayPanel(DailyRewardsPanel& rewardsPanel) : _rewardsPanel(rewardsPanel) {}

    void Initialize(std::vector<engine::Ref<engine::SceneObject>> hiddenElements);
    /// A video fills the gap; a refused one starts the week again.
    void ShowAd();
    void RevertToInitialStreak();
    bool IsShowing() const { return Object().IsActive(); }

private:
    void Build() override;
    void CloseScreen();

    DailyRewardsPanel& _rewardsPanel;
    std::vector<engine::Ref<engine::SceneObject>> _hiddenElements;
    bool _asking = false;
};

} // namespace game
