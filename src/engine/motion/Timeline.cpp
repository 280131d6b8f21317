/*
 * Turns a clock position into cycles, eased progress and callbacks, and applies the result to a
 * property or to a sequence's items. Seek goes to Advance or Retreat; both end in Show, which a
 * sequence answers by seeking its items in turn. Callbacks may kill or seek the same timeline, so
 * Advance and PassCycles compare the seek number before they move it further.
 */
#include "engine/motion/Timeline.h"

#include <ranges>

namespace engine {

namespace {

/// Lets a tween that is a whole number of frames long end on that very frame.
constexpr double ROUNDING = 1e-5;

} // namespace

void Timeline::Seek(double clock) {
    if (!IsAlive()) {
        return;
    }
    ++_seeks;
    const double previous = std::exchange(_clock, std::max(clock, 0.0));
    // Uses the unclamped clock: Rewind passes -1, which counts as before the start even without a
    // delay. A clock still within the delay also goes to Retreat, which does nothing if the
    // timeline has not begun.
    const double seconds = clock - delay;
    if (seconds < -ROUNDING || _clock < previous) {
        Retreat(seconds);
    } else if (!_complete) {
        Advance(seconds);
    }
}

void Timeline::Advance(double seconds) {
    const unsigned seek = _seeks;
    if (!std::exchange(_begun, true)) {
        Began.Fire();
    }
    // Prepared once only, even after a rewind, because Prepare changes the end value in place.
    if (!Overtaken(seek) && !std::exchange(_prepared, true)) {
        Prepare();
    }
    PassCycles(CycleAt(seconds), seek);
    const bool ends = loops != FOREVER && seconds >= Duration() - ROUNDING;
    if (!Overtaken(seek)) {
        ShowAt(ends ? Duration() : seconds, _cycle);
    }
    if (!Overtaken(seek)) {
        Stepped.Fire();
    }
    if (ends && !Overtaken(seek)) {
        // Set before the callbacks, so that they find the tween inactive and a restart from one of
        // them can clear it again.
        _complete = true;
        Looped.Fire();
        Completed.Fire();
    }
}

// Shows the end of each cycle passed, so a long frame skips none. With three cycles of 1 s,
// Seek(3) passes two here and Advance ends the third.
void Timeline::PassCycles(int cycle, unsigned seek) {
    while (_cycle < cycle && !Overtaken(seek)) {
        ShowAt(cycleSeconds * (_cycle + 1), _cycle);
        if (Overtaken(seek)) {
            return;
        }
        ++_cycle;
        if (loopKind != Loop::Yoyo) {
            StartOver();
        }
        Looped.Fire();
    }
}

void Timeline::Retreat(double seconds) {
    if (!_begun || (_complete && seconds >= Duration() - ROUNDING)) {
        return;
    }
    _complete = false;
    // Going back before the start lets Began fire again on the next run.
    _begun = seconds >= -ROUNDING;
    _cycle = CycleAt(seconds);
    if (_begun) {
        ShowAt(seconds, _cycle);
    } else if (_prepared) {
        ShowStart();
    }
}

int Timeline::CycleAt(double seconds) const {
    const int cycle = cycleSeconds > 0 ? static_cast<int>(std::max(seconds, 0.0) / cycleSeconds) : loops - 1;
    return std::max(loops == FOREVER ? cycle : std::min(cycle, loops - 1), 0);
}

void Timeline::ShowAt(double seconds, int cycle) {
    const double into = seconds - cycle * cycleSeconds;
    // A cycle of no length takes the first branch, which avoids dividing by zero.
    double progress = into >= cycleSeconds - ROUNDING ? 1 : std::max(into, 0.0) / cycleSeconds;
    if (loopKind == Loop::Yoyo && cycle % 2 == 1) {
        progress = 1 - progress;
    }
    Show(ease ? ease(static_cast<float>(progress)) : progress, cycle);
}

ValueTimeline::ValueTimeline(Owner target, Property property, TweenValue to, float seconds)
    : Timeline(target, seconds), _property(std::move(property)), _to(to.numbers) {
    ease = [](float t) { return Evaluate(Ease::OutQuad, t); };
    blend = [](Numbers from, Numbers end, double progress) { return glm::mix(from, end, progress); };
}

void ValueTimeline::StartFrom(TweenValue start) {
    _from = start.numbers;
    if (IsAlive()) {
        _property.set(start);
    }
}

// With a present value of 2 and an end of 5, it runs from 5 to 2. If relative, it runs from 7 to
// 2, and the flag is cleared so that Prepare does not add the start again.
void ValueTimeline::SwapEnds() {
    if (IsAlive()) {
        const Numbers present = _property.get().numbers;
        const Numbers start = std::exchange(_to, present);
        StartFrom(std::exchange(relative, false) ? present + start : start);
    }
}

void ValueTimeline::Prepare() {
    if (!_from) {
        _from = _property.get().numbers;
    }
    if (relative) {
        _to += *_from;
    } else if (angles) {
        for (int axis = 0; axis < 3; ++axis) {
            const double from = (*_from)[axis];
            // From 350 to 10 degrees the end becomes 370, a turn of 20.
            _to[axis] = from + DeltaAngle(static_cast<float>(from), static_cast<float>(_to[axis]));
        }
    }
}

void ValueTimeline::Show(double progress, int cycle) {
    // From 0 to 3, halfway through cycle 2, this gives 1.5 + 6 = 7.5.
    const Numbers carried = (_to - *_from) * (loopKind == Loop::Incremental ? cycle : 0.0);
    _property.set(blend(*_from, _to, progress) + carried);
}

void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> timeline) {
    timeline->nested = true;
    timeline->loops = std::max(timeline->loops, 1);
    // The item's delay moves into its place in the sequence: at 1 with a delay of 0.5 and a length
    // of 2, it starts at 1.5 and the sequence lasts at least 3.5.
    at = std::max(at, 0.0) + std::exchange(timeline->delay, 0);
    cycleSeconds = std::max(cycleSeconds, at + timeline->Duration());
    _items.insert(std::ranges::upper_bound(_items, at, {}, &Item::at), {at, std::move(timeline)});
}

void SequenceTimeline::Show(double progress, int) {
    const unsigned pass = ++_passes;
    const double position = std::clamp(progress, 0.0, 1.0) * cycleSeconds;
    // Going backward, the items run last to first, so where several move one property the earliest
    // has the final say.
    const bool backward = position < std::exchange(_position, position);
    // By index and by copy, because a callback may add to the sequence.
    for (std::size_t i = 0; i < _items.size() && IsAlive() && pass == _passes; ++i) {
        const Item item = _items[backward ? _items.size() - 1 - i : i];
        item.timeline->Seek(position - item.at);
    }
}

void SequenceTimeline::StartOver() {
    // Ends any Show still looping over the items.
    ++_passes;
    _position = 0;
    for (const Item& item : _items | std::views::reverse) {
        item.timeline->Rewind();
    }
}

} // namespace engine
