/*
 * Implements the handles through which tweens and sequences are made, set up and controlled. A
 * handle holds only a weak reference; its setters go through With, which does nothing if the
 * timeline is gone or of another kind, and returns a handle for chaining. Settings are merely
 * stored on the timeline, while Rewind, Restart and Complete move its clock through Seek. A
 * Sequence adds other tweens' timelines to its own and shares ownership of them.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Log.h"
#include "engine/motion/Timeline.h"
#include "engine/motion/Tweens.h"

namespace engine {

Tween Tween::Start(Owner target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                   TweenValue to, float seconds) {
    ValueTimeline::Property property{std::move(get), std::move(set)};
    return Tweens::Add(std::make_shared<ValueTimeline>(target, std::move(property), to, seconds));
}

void Tween::KillAll(Owner target) {
    std::ranges::for_each(Tweens::Of(target), &Tween::Kill);
}

// Endless tweens are passed over by Complete and go on running.
void Tween::CompleteAll(Owner target) {
    std::ranges::for_each(Tweens::Of(target), &Tween::Complete);
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return With([=](Timeline& t) { t.ease = [=](float share) { return Evaluate(ease, share, overshoot); }; });
}

Tween Tween::Eased(Curve curve) const {
    return With([&](Timeline& t) {
        // The curve is read over its own length: for one 2 long, a share of 0.25 reads it at 0.5.
        t.ease = [curve = std::move(curve)](float share) { return curve.Evaluate(share * curve.Duration()); };
    });
}

Tween Tween::Delay(float seconds) const {
    return With([=](Timeline& t) { t.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, Loop kind) const {
    return With([=](Timeline& t) {
        // Any negative count means endless, and 0 becomes 1.
        t.loops = count < 0 ? FOREVER : std::max(count, 1);
        t.loopKind = kind;
    });
}

// Does nothing on a sequence, which has no single start value.
Tween Tween::From(TweenValue start) const {
    return With<ValueTimeline>([&](ValueTimeline& t) { t.StartFrom(start); });
}

Tween Tween::From() const {
    return With<ValueTimeline>([](ValueTimeline& t) { t.SwapEnds(); });
}

Tween Tween::Relative() const {
    // Takes effect in Prepare, so setting it after the tween has first begun no longer shifts the
    // end.
    return With<ValueTimeline>([](ValueTimeline& t) { t.relative = true; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([=](Timeline& t) { t.timeBase = unscaled ? TimeBase::Unscaled : TimeBase::Scaled; });
}

Tween Tween::Speed(float factor) const {
    return With([=](Timeline& t) { t.speed = factor; });
}

Tween Tween::Reusable() const {
    return With([](Timeline& t) { t.reusable = true; });
}

Tween Tween::OnBegin(Owner owner, Callback callback) const {
    // Moving from a captured reference works because With runs the change at most once, before it
    // returns.
    return With([&](Timeline& t) { t.Began.Connect(owner, std::move(callback)); });
}

Tween Tween::OnStep(Owner owner, Callback callback) const {
    return With([&](Timeline& t) { t.Stepped.Connect(owner, std::move(callback)); });
}

Tween Tween::OnLoop(Owner owner, Callback callback) const {
    return With([&](Timeline& t) { t.Looped.Connect(owner, std::move(callback)); });
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
    return With([&](Timeline& t) { t.Completed.Connect(owner, std::move(callback)); });
}

// Without a tween, the promise is still returned but stays pending. On a reusable tween that has
// already completed, it waits for the next completion.
Promise Tween::GetPromise() const {
    if (_timeline.expired()) {
        Log::Error("Tween is null");
    }
    Promise promise;
    OnComplete(Tweens::Get(), [promise] { promise.Resolve(); });
    return promise;
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const {
    // IsActive comes first, because lock() gives null once the timeline is gone.
    return IsActive() && !_timeline.lock()->paused;
}

float Tween::Elapsed() const {
    const auto timeline = _timeline.lock();
    if (!timeline) {
        return 0;
    }
    // Zero during the delay. The clock may overshoot in the last frame: with a delay of 1, a
    // length of 2 and a clock of 3.2, the result is 2, not 2.2.
    const auto seconds = static_cast<float>(std::max(timeline->Clock() - timeline->delay, 0.0));
    return timeline->loops == FOREVER ? seconds : std::min(seconds, Duration());
}

float Tween::Duration() const {
    const auto timeline = _timeline.lock();
    return timeline ? static_cast<float>(timeline->Duration()) : 0;
}

Tween Tween::Pause() const {
    return With([](Timeline& t) { t.paused = true; });
}

Tween Tween::Play() const {
    return With([](Timeline& t) { t.paused = false; });
}

// The clock returns to 0, so the delay counts again and OnBegin callbacks run again.
void Tween::Restart() const {
    Play().With([](Timeline& t) { t.Rewind(); });
}

void Tween::Rewind() const {
    Pause().With([](Timeline& t) { t.Rewind(); });
}

void Tween::Kill() const {
    // From here on Seek returns at once, so the property keeps its present value and no completion
    // is reported.
    With([](Timeline& t) { t.killed = true; });
}

void Tween::Complete() const {
    With([](Timeline& t) {
        if (t.loops != FOREVER) {
            // With a delay of 1 and two cycles of 3 s, this seeks to 7. The maximum keeps a clock
            // already past the end from being set back. Being paused makes no difference.
            t.Seek(std::max(t.Clock(), t.delay + t.Duration()));
        }
    });
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(Owner owner) : Tween(Tweens::Add(std::make_shared<SequenceTimeline>(owner))) {}

// The empty interval moves `joinAt` to the present end without adding time, and Join then inserts
// there.
Sequence Sequence::Append(const Tween& tween) const {
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto timeline = tween._timeline.lock()) {
        With<SequenceTimeline>([&](SequenceTimeline& s) { s.Insert(s.joinAt, std::move(timeline)); });
    }
    return *this;
}

// Leaves `joinAt` alone, so a later Join still goes with the last appended item, but it may
// lengthen the sequence and so delay the next Append.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto timeline = tween._timeline.lock()) {
        With<SequenceTimeline>([&](SequenceTimeline& s) { s.Insert(atSeconds, std::move(timeline)); });
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With<SequenceTimeline>([=](SequenceTimeline& s) {
        // Marks the start of the interval, not its end: in a sequence 2 s long, after an interval
        // of 1 a Join starts at 2 and an Append at 3.
        s.joinAt = s.cycleSeconds;
        s.cycleSeconds += std::max(seconds, 0.0f);
    });
    return *this;
}

namespace {

/// An empty sequence completes the moment it is reached.
Tween Instant(Owner owner, Tween::Callback callback) {
    // Its length is 0, so the first forward seek to reach it also ends it. Rewinding makes it
    // ready to fire again, which is how a callback repeats in each cycle of a restarting sequence.
    return Sequence(owner).OnComplete(owner, std::move(callback));
}

} // namespace

Sequence Sequence::AppendCallback(Callback callback) const {
    // Runs inside With to take the owner from the live sequence; if that is gone, the callback is
    // dropped.
    With([&](Timeline& t) { Append(Instant(t.target, std::move(callback))); });
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    With([&](Timeline& t) { Insert(atSeconds, Instant(t.target, std::move(callback))); });
    return *this;
}

} // namespace engine
