#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A stretch of animation. Times are in seconds from its start.
struct AnimationClip {
    /// Drives the channel of that name; see Animator::Bind.
    struct Track {
        std::string channel;
        Curve curve;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    float seconds = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// For motion that is easier to compute than to key. Unlike tracks, it is not cross-faded.
    std::function<void(float time)> pose;
    std::vector<Event> events;
};

/// Plays one state's clip at a time, and moves between states when told to or by its transitions. It starts
/// in the first state added. Disabling it freezes it; switching its object off sends it back to the start.
///
///     animator.Bind("scale", [this](float s) { Object().SetLocalScale(s); });
///     animator.AddState("Idle", {.tracks = {{"scale", {{0, 1}}}}});
///     animator.AddState("Throb", {.seconds = 1, .loop = true, .tracks = {{"scale", {{0, 1}, {0.5f, 2}, {1,
///     1}}}}}); animator.AddTransition({.from = "Idle", .to = "Throb", .parameter = "Hunt", .fadeSeconds =
///     0.2f});
class Animator : public Component {
public:
    /// Taken when all that it asks for holds; of several, the one added first.
    struct Transition {
        /// Empty means any state but `to`.
        std::string from;
        std::string to;
        /// If given, it must have the value `equals`: 1 for a trigger or a true bool, 0 for a false one.
        std::string parameter;
        int equals = 1;
        /// Not before the clip has played through once.
        bool atEnd = false;
        float fadeSeconds = 0;
    };

    // Each hands over the name of the state or the event.
    Signal<const std::string&> StateEntered;
    Signal<const std::string&> StateExited;
    Signal<const std::string&> EventRaised;

    /// Says what the tracks of that channel move.
    void Bind(std::string channel, std::function<void(float)> apply);
    void AddState(std::string name, AnimationClip clip = {}, std::string tag = {});
    void AddTransition(Transition transition);
    void OnEnter(std::string state, Owner owner, std::function<void()> callback);
    void OnEvent(std::string event, Owner owner, std::function<void()> callback);

    /// A parameter that was never set is 0.
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { _parameters[name] = {value, false}; }
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
    /// Stays set until a transition uses it up.
    void SetTrigger(const std::string& name) { _parameters[name] = {1, true}; }

    /// Enters the state now, `startShare` of the way through its clip, even if it is the present one.
    void Play(std::string_view state, float startShare = 0);
    void CrossFade(std::string_view state, float seconds);
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    void SetTimeBase(TimeBase base) { _timeBase = base; }

    /// During a cross-fade, the state it leads to. Empty before the first update.
    std::string_view CurrentState() const;
    /// How many times the present clip has played: 0.5 is halfway, and it runs on past 1.
    float Progress() const;
    bool IsInTransition() const { return _fadeLeft > 0; }
    bool IsPlayingAnimation(std::string_view name) const {
        return !IsInTransition() && CurrentState() == name;
    }
    bool IsPlayingAnimationTag(std::string_view tag) const { return !IsInTransition() && HasTag(tag); }
    bool IsTransitioningToAnimation(std::string_view name) const {
        return IsInTransition() && CurrentState() == name;
    }
    bool IsTransitioningToAnimationTag(std::string_view tag) const { return IsInTransition() && HasTag(tag); }

private:
    struct State {
        std::string name;
        AnimationClip clip;
        std::string tag;
    };
    struct Channel {
        std::function<void(float)> apply;
        std::optional<float> shown;
        std::optional<float> fadeFrom;
    };
    struct Parameter {
        int value;
        bool trigger;
    };

    void OnDisable() override;
    void OnUpdate() override;

    bool HasTag(std::string_view tag) const { return _state && _state->tag == tag; }
    bool IsOpen(const Transition& transition) const;
    void TakeTransition();
    void Enter(std::string_view name, float startShare, float fadeSeconds);
    void Show();
    void RaiseEvents(float from, float to);

    std::vector<std::unique_ptr<State>> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, Channel> _channels;
    std::map<std::string, Parameter> _parameters;
    const State* _state = nullptr;
    /// Counts the states entered, so that a step can tell when a listener has moved on.
    unsigned _entries = 0;
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
    float _speed = 1;
    TimeBase _timeBase = TimeBase::Scaled;
};

} // namespace engine
