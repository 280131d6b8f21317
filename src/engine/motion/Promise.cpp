/*
 * Keeps a flag and a list of continuations in a state that copies of a promise share. Listen
 * either runs a continuation at once or stores it for Resolve, and Chain builds the follow-up
 * waits on it.
 */
#include "engine/motion/Promise.h"

#include "engine/motion/PromiseTools.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Component.h"

namespace engine {

struct Promise::State {
    bool resolved = false;
    std::vector<std::function<void()>> continuations;
};

Promise::Promise() : _state(std::make_shared<State>()) {}

Promise Promise::Resolved() {
    Promise promise;
    promise.Resolve();
    return promise;
}

Promise Promise::All(const std::vector<Promise>& promises) {
    Promise all = promises.empty() ? Resolved() : Promise();
    // Starts at the full count, so promises that are already resolved, and count down within the
    // loop, cannot finish it early.
    const auto pending = std::make_shared<std::size_t>(promises.size());
    for (const Promise& promise : promises) {
        promise.Listen([all, pending] {
            if (--*pending == 0) {
                all.Resolve();
            }
        });
    }
    return all;
}

bool Promise::IsResolved() const {
    return _state->resolved;
}

void Promise::Resolve() const {
    // Set before the continuations run, so one that listens to this promise again is called at
    // once instead of being stored in a list nobody runs.
    _state->resolved = true;
    // Taken out first: a continuation may destroy or replace this very promise.
    for (const auto& continuation : std::exchange(_state->continuations, {})) {
        continuation();
    }
}

void Promise::Listen(std::function<void()> continuation) const {
    if (IsResolved()) {
        continuation();
    } else {
        _state->continuations.push_back(std::move(continuation));
    }
}

// `chained` waits for the promise that `next` returns, not just for the call. With the owner gone
// it stays pending, and so does whatever follows it.
Promise Promise::Chain(Owner owner, std::function<Promise()> next) const {
    Promise chained;
    Listen([owner, next = std::move(next), chained] {
        if (owner.IsAlive()) {
            next().Listen([chained] { chained.Resolve(); });
        }
    });
    return chained;
}

Promise Promise::Duration(float duration, bool scaledTime) const {
    if (duration <= 0) {
        return *this;
    }
    // The timer is made only once this promise is resolved, so chained durations add up: 1 s
    // followed by 2 s ends about 3 s after the start.
    return Chain(Tweens::Get(), [=] { return PromiseTools::Duration(duration, scaledTime); });
}

Promise Promise::WaitUntil(Component& context, std::function<bool()> condition) const {
    // The reference to `context` is used only after Chain has found that owner alive.
    return Chain(context, [&context, condition] { return PromiseTools::WaitUntil(context, condition); });
}

Promise Promise::WaitFrames(Component& context, int frames) const {
    return Chain(context, [&context, frames] { return PromiseTools::WaitFrames(context, frames); });
}

Promise Promise::ThenCoroutine(Component& context, std::function<Routine()> makeRoutine) const {
    return Chain(context, [&context, makeRoutine] { return PromiseTools::Run(context, makeRoutine()); });
}

Wait Promise::operator co_await() const {
    // Captures the state rather than `this`, so the wait does not depend on this promise object
    // staying around.
    return Until([state = _state] { return state->resolved; });
}

} // namespace engine
