#pragma once

#include "engine/motion/Promise.h"
#include "engine/ui/Label.h"
#include "liveops/seasonal_event/SeasonalEventModel.h"

#include <vector>

namespace engine::ui {
class CanvasGroup;
class Stack;
} // namespace engine::ui

namespace game {

class Confetti;
class SeasonalEventPrizeView;

/// One milestone's bubble: the candy canes it asks for, its prizes side by side, and the notch that ties it
/// to the bar until it is reached.
class SeasonalEventPrizeBubbleView final : public engine::ui::Placeable<SeasonalEventPrizeBubbleView> {
public:
    static constexpr engine::Vec2 SIZE{392, 96};

    /// Replaces the prizes shown with the milestone's.
    void SetContent(std::shared_ptr<MilestoneModel> milestone, int index, bool isClaimed);
    void SetIsClaimed(bool isClaimed, bool instantly);
    /// Confetti over each prize and a punch of the bubble; resolved as the punch ends.
    engine::Promise PlayReachedAnimation();
    void PlayAppearAnimation(float delay);

    const std::shared_ptr<MilestoneModel>& Milestone() const { return _milestoneModel; }
    const std::vector<engine::Ref<SeasonalEventPrizeView>>& PrizeViews() const { return _prizeViews; }
    float IndicatorAlpha() const;

private:
    void Build() override;

    std::shared_ptr<MilestoneModel> _milestoneModel;
    std::vector<engine::Ref<SeasonalEventPrizeView>> _prizeViews;
    engine::Ref<engine::ui::Rect> _scaleParent;
    engine::Ref<engine::ui::Stack> _content;
    engine::Ref<engine::ui::Label> _requirementText;
    engine::Ref<engine::ui::CanvasGroup> _indicator;
    engine::Ref<engine::ui::Rect> _indicatorLineScaleParent;
    std::vector<engine::Ref<Confetti>> _confettis;
};

} // namespace game
