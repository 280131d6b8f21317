#pragma once

#include "engine/motion/Routine.h"

#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// Something that will be done later. Copies share one state, and a new one is pending. A routine can
/// `co_await` it. PromiseTools makes promises that wait for time, frames, conditions and scene loads.
///
///     Open().Then(this, [this] { return CountUp(); }).Duration(0.5f, true).Then(this, [this] { Close(); });
class Promise {
public:
    Promise();
    static Promise Resolved();
    /// Resolved once every one of them is; at once when there are none.
    static Promise All(const std::vector<Promise>& promises);

    bool IsResolved() const;
    /// Runs the continuations, in the order they were added. Later calls do nothing.
    void Resolve() const;

    /// Runs `next` once this is resolved, at once if it already is. The result is resolved after `next`,
    /// or, when `next` returns a promise, after that. If `owner` is gone by then, the chain ends there.
    template <class Next>
    Promise Then(Owner owner, Next next) const {
        if constexpr (std::is_same_v<std::invoke_result_t<Next&>, Promise>) {
            return Chain(owner, std::move(next));
        } else {
            return Chain(owner, [next = std::move(next)]() mutable {
                next();
                return Resolved();
            });
        }
    }

    // Each of these follows this promise with the wait of that name in PromiseTools.
    Promise Duration(float duration, bool scaledTime) const;
    Promise WaitUntil(Component& context, std::function<bool()> condition) const;
    Promise WaitFrame(Component& context) const { return WaitFrames(context, 1); }
    Promise WaitFrames(Component& context, int frames) const;
    /// Follows this promise with the routine that `makeRoutine` returns, run on `context`.
    Promise ThenCoroutine(Component& context, std::function<Routine()> makeRoutine) const;

    Wait operator co_await() const;

private:
    struct State;

    Promise Chain(Owner owner, std::function<Promise()> next) const;
    void Listen(std::function<void()> continuation) const;

    std::shared_ptr<State> _state;
};

} // namespace engine
