#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Promise.h"
#include "engine/motion/Spline.h"

namespace engine {

class SceneObject;
class Timeline;

enum class Loop {
    Restart,
    /// Every second cycle runs backward.
    Yoyo,
    /// Each cycle carries on from where the last one ended. A sequence restarts instead.
    Incremental,
};

inline constexpr int FOREVER = -1;

/// Anything that can be tweened. A single number stands for every component.
struct TweenValue {
    glm::dvec4 numbers{0};

    TweenValue(glm::dvec4 v) : numbers(v) {}
    TweenValue(float v) : numbers(v) {}
    TweenValue(double v) : numbers(v) {}
    TweenValue(std::integral auto v) : numbers(static_cast<double>(v)) {}
    TweenValue(Vec2 v) : numbers(v, 0, 0) {}
    TweenValue(Vec3 v) : numbers(v, 0) {}
    TweenValue(Color v) : numbers(v.r, v.g, v.b, v.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Color>) {
            const Vec4 v(numbers);
            return {v.x, v.y, v.z, v.w};
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::nearbyint(numbers.x));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(numbers.x);
        } else {
            return T(numbers);
        }
    }
};

/// Names a running animation. It plays by itself from the moment it is made, also on an inactive object,
/// and dies with its target; dropping the handle stops nothing. Every call on one that has ended, or on an
/// empty one, is harmless. The start value is read when its delay is over. The default ease is OutQuad.
///
///     Tween::Scale(panel, 1, 0.35f).From(0).Eased(Ease::OutBack).OnComplete(this, [this] { Ready(); });
///     co_await Tween::Move(coin, purse.Position(), 0.5f).Delay(0.1f);
class Tween {
    template <class Function>
    struct ParameterOf;
    template <class Result, class Parameter>
    struct ParameterOf<std::function<Result(Parameter)>> {
        using Type = std::remove_cvref_t<Parameter>;
    };

public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// Hands `set` each value between the two. Its parameter says what is tweened: a float, a whole number,
    /// a Vec2, a Vec3 or a Color.
    template <class Set, class T = typename ParameterOf<decltype(std::function(std::declval<Set>()))>::Type>
    static Tween Value(Owner target, std::type_identity_t<T> from, std::type_identity_t<T> to, float seconds,
                       Set set) {
        return To(
            target, [from] { return from; }, std::move(set), to, seconds);
    }
    /// Tweens a property, from whatever `get` gives when the tween begins.
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
    static Tween To(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Start(
            target, std::move(get), [set = std::move(set)](TweenValue v) mutable { set(v.As<T>()); }, to,
            seconds);
    }

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    // One axis only, leaving the others to other tweens.
    static Tween LocalMoveX(SceneObject& object, float to, float seconds);
    static Tween LocalMoveY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    static Tween ScaleX(SceneObject& object, float to, float seconds);
    static Tween ScaleY(SceneObject& object, float to, float seconds);
    /// To Euler angles, each the short way round. With Relative it turns by them in full, 360 and beyond.
    static Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
    static Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
    /// Along the shortest arc.
    static Tween Rotate(SceneObject& object, Quat to, float seconds);

    /// To a world position in `jumps` arcs, each `height` high.
    static Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
    /// From where it stands through the world positions, at an even speed but for the ease.
    static Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds,
                      Spline::Shape shape = Spline::Shape::Smooth);

    /// Springs out by `punch` and swings back to where it began, `vibrato` times a second. `elasticity`,
    /// 0..1, is how far it swings to the other side. All three work on the local pose.
    static Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);

    /// Rattles by up to `strength` on each axis, fading out, and ends where it began. Each swing heads
    /// opposite to the last, give or take `randomness` degrees.
    static Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10,
                               float randomness = 90);
    static Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10,
                            float randomness = 90);

    // By target. A tween inside a sequence is the sequence's: only the sequence's own target reaches it.
    static void KillAll(Owner target);
    static void CompleteAll(Owner target);

    // Settings, for before it begins.
    Tween Eased(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    /// The curve is stretched over the tween; its values are shares of the way.
    Tween Eased(Curve curve) const;
    Tween Delay(float seconds) const;
    /// `count` cycles in all, or FOREVER. Inside a sequence FOREVER counts as 1.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// Jumps to `start` now, even if delayed, and runs from there.
    Tween From(TweenValue start) const;
    /// Jumps to the end value now and runs from there to the present one.
    Tween From() const;
    /// The end value is an offset from the start.
    Tween Relative() const;
    Tween Unscaled(bool unscaled = true) const;
    /// Multiplies its clock; may be changed while it plays.
    Tween Speed(float factor) const;
    /// Keeps it after it completes, for Restart, until it is killed or its target goes.
    Tween Reusable() const;

    // Callbacks add up, and run in the order they were added.
    /// When its delay is over.
    Tween OnBegin(Owner owner, Callback callback) const;
    /// Each time it has moved.
    Tween OnStep(Owner owner, Callback callback) const;
    /// At the end of each cycle.
    Tween OnLoop(Owner owner, Callback callback) const;
    /// Not when it is killed.
    Tween OnComplete(Owner owner, Callback callback) const;
    /// Resolved when it completes, after the callbacks added so far; pending for good if it is killed.
    /// Without a tween it is a logged error.
    Promise GetPromise() const;

    /// Until it completes or is killed; also while paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, and seconds in all its cycles (one for an endless tween); neither counts the delay.
    float Elapsed() const;
    float Duration() const;

    Tween Pause() const;
    Tween Play() const;
    /// Back to its start value and playing, delay included.
    void Restart() const;
    /// Back to its start value and paused.
    void Rewind() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, running every callback on the way. An endless tween is left alone.
    void Complete() const;

    /// Waits until it completes or is killed.
    Wait operator co_await() const;

protected:
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Runs `change` on the timeline, if there still is one of that kind.
    template <class Kind = Timeline, class Change>
    Tween With(Change change) const {
        // Copied first, because a callback may destroy or reassign this handle.
        Tween self = *this;
        if (const auto timeline = std::dynamic_pointer_cast<Kind>(_timeline.lock())) {
            change(*timeline);
        }
        return self;
    }

private:
    friend class Sequence;
    friend class Tweens;

    static Tween Start(Owner target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                       TweenValue to, float seconds);

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one timeline, which dies with `owner`. Set each tween up before adding
/// it, and give the sequence's own settings last. A tween whose target is gone is skipped.
///
///     Sequence(this).Append(Tween::Scale(icon, 1.2f, 0.3f)).AppendInterval(1).Loops(FOREVER, Loop::Yoyo);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with whatever was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The sequence's owner owns these callbacks.
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

} // namespace engine
