#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Vectors.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace game {

class CoinAnimScript;

/// A bubble worth some XP that drifts about a rectangle of the home, wobbling. A tap plays a video; when it
/// is watched the bubble pops and pays.
class FloatingRewardBubble final : public engine::ui::Placeable<FloatingRewardBubble> {
public:
    static constexpr std::string_view RewardBubbleRVTag = "RewardBubbleRV";
    /// Units a second.
    static constexpr float SPEED = 60;
    /// Seconds.
    static constexpr float MIN_MOVING_DURATION = 1.5f;
    static constexpr float MAX_MOVING_DURATION = 3.5f;
    static constexpr float WOBBLE_INTERVAL = 3;
    static constexpr float SIZE = 128;

    /// Without the characters' ranks, `coinAnim` flies the XP to `target` (the classic home's rank bar), or
    /// to its own centre when there is none.
    FloatingRewardBubble(engine::ui::Rect& bounds, CoinAnimScript& coinAnim,
                         engine::Ref<engine::SceneObject> target);

    engine::Signal<> Popped;

    void Show(int value);
    void Hide();
    /// The bubble's tap.
    void TriggerRV();
    void Pop();
    bool IsShown() const;
    bool IsMoving() const { return _isMoving; }
    engine::Vec2 Direction() const { return _direction; }
    /// Whether a point lies where the bubble may float: inside the bounds, a radius from their edges.
    bool IsInsideBounds(engine::Vec2 position) const;
    /// Sends it on from wherever it is, as a frame of motion would.
    void Step(float seconds);

private:
    void Build() override;
    void OnUpdate() override;

    void Move(engine::Vec2 direction);
    void MoveRandomly();
    bool IsHeadingOut(engine::Vec2 position) const;
    engine::Routine Wobble();
    void Payout();
    void BurstCopy();
    void PlayCoinBurst(engine::Vec2 from);

    float _radius = SIZE / 2;
    int _addValue = 0;
    bool _isMoving = false;
    bool _popping = false;
    engine::Vec2 _direction{0};
    engine::Vec2 _lastDirection{0};
    float _movingDuration = 0;
    float _movingStartTime = 0;
    engine::RoutineHandle _wobble;
    engine::Ref<engine::ui::Rect> _bounds;
    engine::Ref<CoinAnimScript> _coinAnim;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::ui::Label> _valueText;
    engine::Ref<engine::ui::Image> _rvIcon;
    engine::Ref<engine::ui::Image> _bubble;
    engine::Tween _scale;
    engine::Tween _wobbleOnce;
    engine::Tween _pop;
};

} // namespace game
