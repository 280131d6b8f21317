#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/star_road/StepCellViewData.h"

namespace game {

class StarRoadScreenController;

/// One step of the star road's list: the stretch of road from the step before to this one, the crowns at
/// which it is reached, and the balloon that carries the player's total up the road. A derived row shows the
/// prize.
class StarRoadRow : public engine::ui::Widget {
public:
    static constexpr float HEIGHT = 168;
    /// Where the road runs, from the row's left edge.
    static constexpr float ROAD_X = 72;

    /// `index` is the step's place on the road. A row that was showing another step calls off its motion.
    void SetData(StepCellViewData& data, int index, StarRoadScreenController& screen);

protected:
    void Build() override;

    /// Below the road's parts, right of the road.
    engine::ui::Rect& Card() const { return *_card; }
    const StarRoadStepData& Step() const { return _step; }
    int Index() const { return _index; }
    StarRoadScreenController& Screen() const { return *_screen; }

    virtual void BuildCard(engine::ui::Rect& card) = 0;
    virtual void ShowPrize() = 0;
    /// Drawn as passed, and paid before.
    virtual void ShowPassed() {}
    /// The balloon has arrived: pay the prize if it is still due.
    virtual void OnReached() = 0;
    /// The step being climbed, or one further up.
    virtual void ShowAhead() {}

private:
    void ShowReach();
    void ShowClimb();
    void ShowStill();
    void SetBar(float share);
    void SetBalloon(int crowns);
    /// Of the step's own crowns, 0..1; a step that costs nothing is full.
    float ShareAt(int crowns) const;
    int StartCrowns() const { return _step.TotalCrownsRequired() - _step.crownsRequired; }

    StarRoadStepData _step;
    int _index = 0;
    engine::Ref<StarRoadScreenController> _screen;
    engine::Ref<engine::ui::Rect> _card;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Image> _glow;
    engine::Ref<engine::ui::Image> _start;
    engine::Ref<engine::ui::Image> _balloon;
    engine::Ref<engine::ui::Label> _balloonText;
    engine::Ref<engine::ui::Label> _target;
    engine::Sequence _motion;
};

} // namespace game
