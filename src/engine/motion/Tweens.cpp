/*
 * Keeps the shared list of timelines, advances the running ones by their own time base and speed,
 * and drops the finished ones after the pass.
 */
#include "engine/motion/Tweens.h"

#include "engine/motion/Timeline.h"

namespace engine {

Tween Tweens::Add(std::shared_ptr<Timeline> timeline) {
    return Tween(Get()._timelines.emplace_back(std::move(timeline)));
}

std::vector<Tween> Tweens::Of(Owner target) {
    std::vector<Tween> tweens;
    for (const auto& timeline : Get()._timelines) {
        if (timeline->target == target && timeline->IsAlive() && !timeline->nested) {
            tweens.push_back(Tween(timeline));
        }
    }
    return tweens;
}

void Tweens::Step() {
    // What a callback starts here waits for the next frame, so that a chain cannot run for ever.
    const std::size_t count = _timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the timeline, not to its slot, because a callback may add tweens and make the
        // list reallocate.
        Timeline& timeline = *_timelines[i];
        const float delta = Time::Delta(timeline.timeBase) * timeline.speed;
        if (!timeline.nested && !timeline.paused && timeline.IsActive() && delta > 0) {
            timeline.Seek(timeline.Clock() + delta);
        }
    }
    // Reusable timelines stay while alive, even when no longer active.
    std::erase_if(_timelines, [](const auto& timeline) {
        return timeline->nested || !(timeline->reusable ? timeline->IsAlive() : timeline->IsActive());
    });
}

} // namespace engine
