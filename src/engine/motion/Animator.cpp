/*
 * Each update takes at most one open transition, moves the clip's clock, sends the track values
 * through the bound channels, and raises the events that the step passed. Play, CrossFade and
 * transitions meet in Enter, which shows the new state before it fires the signals. Listeners may
 * enter another state or switch the object off in the middle of this, so `_entries` is compared
 * around the calls and `_state` is tested again after them. A channel must be bound before a state
 * with a track for it is shown.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Lets OnEnter and OnEvent share one signal among many names: the listener compares the name
// handed over and stays quiet for the others.
std::function<void(const std::string&)> OnlyFor(std::string wanted, std::function<void()> callback) {
    return [wanted = std::move(wanted), callback = std::move(callback)](const std::string& name) {
        if (name == wanted) {
            callback();
        }
    };
}

} // namespace

void Animator::Bind(std::string channel, std::function<void(float)> apply) {
    _channels[std::move(channel)].apply = std::move(apply);
}

void Animator::AddState(std::string name, AnimationClip clip, std::string tag) {
    // RaiseEvents walks the events in this order, so they must be sorted by time; those at the
    // same moment keep the order they were given in.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    // `_state` points at one of these, so each is allocated on its own and stays put when the
    // vector grows.
    _states.push_back(std::make_unique<State>(std::move(name), std::move(clip), std::move(tag)));
}

void Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
}

void Animator::OnEnter(std::string state, Owner owner, std::function<void()> callback) {
    StateEntered.Connect(owner, OnlyFor(std::move(state), std::move(callback)));
}

void Animator::OnEvent(std::string event, Owner owner, std::function<void()> callback) {
    EventRaised.Connect(owner, OnlyFor(std::move(event), std::move(callback)));
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::Play(std::string_view state, float startShare) {
    Enter(state, startShare, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(state, 0, seconds);
}

std::string_view Animator::CurrentState() const {
    return _state ? std::string_view(_state->name) : std::string_view();
}

float Animator::Progress() const {
    // With no state, or a clip without length, this reports a finished clip instead of dividing by
    // zero.
    return _state && _state->clip.seconds > 0 ? _time / _state->clip.seconds : 1;
}

void Animator::OnDisable() {
    if (!Object().IsActive()) {
        _state = nullptr;
        _fadeLeft = 0;
        _parameters.clear();
        // Makes a RaiseEvents loop under way drop its remaining events, and keeps Enter from
        // reading the name of a state that is now null.
        ++_entries;
    }
}

void Animator::OnUpdate() {
    // Also restarts the first state after OnDisable has cleared it. It comes before
    // TakeTransition, which needs a present state to find anything open.
    if (!_state && !_states.empty()) {
        Play(_states.front()->name);
    }
    TakeTransition();
    if (_state) {
        const float delta = Time::Delta(_timeBase) * _speed;
        const float before = std::exchange(_time, _time + delta);
        _fadeLeft = std::max(_fadeLeft - delta, 0.0f);
        Show();
        // Comes after Show, so listeners find the channels already at the new time.
        RaiseEvents(before, _time);
    }
}

// Needs a present state; TakeTransition tests for one first.
bool Animator::IsOpen(const Transition& transition) const {
    const bool applies =
        transition.from.empty() ? transition.to != _state->name : transition.from == _state->name;
    // Strictly past the end, so that an event on the clip's last moment has been raised.
    const bool ended = _time > _state->clip.seconds;
    return applies && (ended || !transition.atEnd) &&
           (transition.parameter.empty() || GetInteger(transition.parameter) == transition.equals);
}

void Animator::TakeTransition() {
    const auto open =
        std::ranges::find_if(_transitions, [this](const auto& t) { return _state && IsOpen(t); });
    if (open == _transitions.end()) {
        return;
    }
    // A used trigger reads as 0 again, while integers and bools stay. It is erased before the
    // state is entered, so one set anew by a listener there is kept.
    if (const auto used = _parameters.find(open->parameter);
        used != _parameters.end() && used->second.trigger) {
        _parameters.erase(used);
    }
    CrossFade(open->to, open->fadeSeconds);
}

void Animator::Enter(std::string_view name, float startShare, float fadeSeconds) {
    // An unknown name is logged and leaves the present state running.
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) {
        Log::Error("The animator of {} has no state '{}'", Object().Path(), name);
        return;
    }
    const State* previous = std::exchange(_state, found->get());
    const unsigned entry = ++_entries;
    _time = startShare * _state->clip.seconds;
    _fadeSeconds = _fadeLeft = fadeSeconds;
    for (auto& [_, channel] : _channels) {
        // Fades start from the value last shown, even one halfway through another fade, so an
        // interrupted fade does not jump. A channel not shown yet has nothing to fade from and
        // takes the new value directly.
        channel.fadeFrom = channel.shown;
    }
    Show();
    if (previous) {
        StateExited.Fire(previous->name);
    }
    // If a listener to StateExited entered another state, that inner call has already announced
    // it, and this one must not do so again.
    if (entry == _entries) {
        StateEntered.Fire(_state->name);
    }
}

void Animator::Show() {
    const AnimationClip& clip = _state->clip;
    // `_time` is never wrapped itself: at 2.5 s a looping clip of 1 s is read at 0.5, and one that
    // does not loop holds its last moment.
    const float time =
        clip.loop && clip.seconds > 0 ? std::fmod(_time, clip.seconds) : std::min(_time, clip.seconds);
    for (const AnimationClip::Track& track : clip.tracks) {
        Channel& channel = _channels[track.channel];
        Check(channel.apply != nullptr, "A clip has a track for a channel that was never bound");
        const float value = track.curve.Evaluate(time);
        // The old value's weight is the share of the fade still left. With 0.05 s left of 0.2 s it
        // is 0.25, so a fade from 1 towards 2 shows 1.75.
        channel.shown =
            Lerp(value, channel.fadeFrom.value_or(value), InverseLerp(0, _fadeSeconds, _fadeLeft));
        channel.apply(*channel.shown);
    }
    if (clip.pose) {
        clip.pose(time);
    }
}

// Covers `from` up to but not including `to`, so an event exactly on the border between two steps
// is raised once, by the later step.
void Animator::RaiseEvents(float from, float to) {
    if (!_state) {
        return;
    }
    const AnimationClip& clip = _state->clip;
    const unsigned entry = _entries;
    const auto cycleAt = [&](float time) {
        return clip.loop && clip.seconds > 0 ? FloorToInt(time / clip.seconds) : 0;
    };
    // From the cycle before, whose last moment is this one's first.
    for (int cycle = std::max(cycleAt(from) - 1, 0); cycle <= cycleAt(to); ++cycle) {
        for (const AnimationClip::Event& event : clip.events) {
            const float due = cycle * clip.seconds + event.time;
            // In a looping clip of 1 s, a step from 0.9 to 1.1 raises an event at 0.95 in cycle 0
            // and one at 0 in cycle 1, due at 1.0. Once a listener changes the state, the rest are
            // skipped.
            if (due >= from && due < to && entry == _entries) {
                EventRaised.Fire(event.name);
            }
        }
    }
}

} // namespace engine
