#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"

#include <optional>

namespace engine {

/// What a Tween handle names: the clock, loops and callbacks that every kind of tween shares.
/// For this folder only.
class Timeline {
public:
    Timeline(Owner target, float cycleSeconds) : target(target), cycleSeconds(std::max(cycleSeconds, 0.0f)) {}
    virtual ~Timeline() = default;

    Owner target;
    double cycleSeconds;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    /// From a share of the cycle's time to a share of its way; none is linear.
    std::function<float(float)> ease;
    TimeBase timeBase = TimeBase::Scaled;
    float speed = 1;
    bool paused = false;
    bool reusable = false;
    bool killed = false;
    /// A sequence moves it, not the frame.
    bool nested = false;
    Signal<> Began;
    Signal<> Stepped;
    Signal<> Looped;
    Signal<> Completed;

    bool IsAlive() const { return !killed && target.IsAlive(); }
    bool IsActive() const { return IsAlive() && !_complete; }
    /// Seconds since it was made, delay included.
    double Clock() const { return _clock; }
    double Duration() const { return cycleSeconds * std::max(loops, 1); }

    /// Moves the clock, either way. Callbacks run only on the way forward.
    void Seek(double clock);
    void Rewind() { Seek(-1); }

protected:
    /// Once, before the first Show.
    virtual void Prepare() {}
    /// `progress` is eased, and may leave 0..1.
    virtual void Show(double progress, int cycle) = 0;
    /// Puts things as they were before the first cycle.
    virtual void ShowStart() { Show(0, 0); }
    /// Between two cycles of a loop that starts over.
    virtual void StartOver() {}

private:
    void Advance(double seconds);
    /// Ends each cycle before `cycle`, unless a callback kills the timeline or seeks it elsewhere.
    void PassCycles(int cycle, unsigned seek);
    /// Whether, since the seek numbered `seek` began, the timeline has died or been sought again.
    bool Overtaken(unsigned seek) const { return !IsAlive() || seek != _seeks; }
    void Retreat(double seconds);
    int CycleAt(double seconds) const;
    void ShowAt(double seconds, int cycle);

    double _clock = 0;
    int _cycle = 0;
    /// Counts the seeks, so that one can tell when a callback has overtaken it with another.
    unsigned _seeks = 0;
    bool _prepared = false;
    bool _begun = false;
    bool _complete = false;
};

/// Moves one property from a start value to an end value.
class ValueTimeline final : public Timeline {
public:
    using Numbers = glm::dvec4;

    struct Property {
        std::function<TweenValue()> get;
        std::function<void(TweenValue)> set;
    };

    ValueTimeline(Owner target, Property property, TweenValue to, float seconds);

    /// The value at `progress`; a straight line unless replaced.
    std::function<Numbers(Numbers from, Numbers to, double progress)> blend;
    bool relative = false;
    /// The numbers are degrees, to be turned the short way.
    bool angles = false;

    void StartFrom(TweenValue start);
    void SwapEnds();

private:
    void Prepare() override;
    void Show(double progress, int cycle) override;

    Property _property;
    std::optional<Numbers> _from;
    Numbers _to;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, 0) {}

    /// Where the last appended item begins.
    double joinAt = 0;

    void Insert(double at, std::shared_ptr<Timeline> timeline);

private:
    struct Item {
        double at;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double progress, int cycle) override;
    void ShowStart() override { StartOver(); }
    void StartOver() override;

    /// By the time each begins to move.
    std::vector<Item> _items;
    double _position = 0;
    unsigned _passes = 0;
};

} // namespace engine
