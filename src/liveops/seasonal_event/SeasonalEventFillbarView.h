#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

/// The event's upright bar, filled from the bottom, with the count of candy canes on a label that rides the
/// top of the fill.
class SeasonalEventFillbarView final : public engine::ui::Placeable<SeasonalEventFillbarView> {
public:
    static constexpr float WIDTH = 30;

    /// The count, after every change.
    engine::Signal<int> ValueSet;

    /// `currentProgress` is the share of the whole bar, 0..1.
    void SetValue(float currentProgress, int currentCount);
    /// From the value shown; the count follows the bar, rounded up.
    engine::Tween AnimateValue(float endProgress, int endCount, float duration);
    void PlayEnterAnimation() {}

    float Progress() const { return _progress; }
    int TotalCount() const { return _totalCount; }
    engine::ui::Rect& AmountPanel() const { return *_playerAmountPanel; }

private:
    void Build() override;
    void OnLateUpdate() override;
    void FollowHandle();

    engine::Ref<engine::ui::Rect> _fillContainer;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Rect> _playerAmountPanel;
    engine::Ref<engine::ui::Label> _playerAmountText;
    float _progress = 0;
    int _totalCount = 0;
    /// Below 0 until the first value is set.
    float _lastRectHeight = -1;
    engine::Tween _animation;
    engine::Tween _buzz;
};

} // namespace game
