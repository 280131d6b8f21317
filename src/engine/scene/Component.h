#pragma once

#include "engine/core/Ref.h"
#include "engine/motion/Routine.h"

#include <cstdint>
#include <functional>

namespace engine {

class SceneObject;

/// One piece of an object's behaviour or look. Its life, in order:
///
///   Build      when it is added, active or not: make child objects here and keep Refs to them
///   OnCreate   once, when its object first is active in a live scene, and at once after that
///   OnEnable   each time it becomes enabled on an active object
///   OnStart    once, before its first update and after every pending OnCreate
///   OnPhysicsTick, OnUpdate, OnLateUpdate
///   OnDisable, OnDestroy   also when its scene is unloaded and when the application quits
///
/// Overriding is how a component asks for the repeated callbacks: the defaults take it off the list.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }
    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    /// Whether this component, its object or one of its parents goes at the end of the frame.
    bool IsDoomed() const;

    /// Runs the first step at once. The routine stops when the object is deactivated or this component is
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine, Segment segment = Segment::Update);
    void StopAllRoutines();

    /// Calls back after a delay, even on an inactive object, unless this component is gone by then.
    RoutineHandle After(float seconds, std::function<void()> callback, TimeBase base = TimeBase::Scaled);

protected:
    Component() = default;

    /// Nothing made here is created or enabled before Build returns, so it can be set up in any order.
    virtual void Build() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    /// Before the scenes are torn down.
    virtual void OnQuit() {}
    virtual void OnLayerChanged() {}
    /// This object, or one above it, has a new parent; or this one has a new place among its siblings.
    virtual void OnParentChanged() {}

    /// Among components that start together, lower goes first; equals go in the order they were enabled.
    virtual int StartOrder() const { return 0; }
    /// Adds this component's counterpart to a clone. Looks do; behaviour stays behind.
    virtual void CopyTo(SceneObject& /*clone*/) const {}

private:
    friend class SceneObject;
    friend class World;

    enum Callback : std::uint8_t {
        PHYSICS_TICK = 1,
        UPDATE = 2,
        LATE_UPDATE = 4,
        POSE_CHANGED = 8,
        ALL = 15
    };

    /// Every Time::PHYSICS_STEP of game time, before the frame's updates.
    virtual void OnPhysicsTick() { _wanted &= ~PHYSICS_TICK; }
    virtual void OnUpdate() { _wanted &= ~UPDATE; }
    virtual void OnLateUpdate() { _wanted &= ~LATE_UPDATE; }
    /// The world pose went stale, by a change to this object or one above it; not called again until the
    /// pose has been read. Only make a note here: the change may be half done.
    virtual void OnPoseChanged() { _wanted &= ~POSE_CHANGED; }

    /// Raises OnCreate, OnEnable or OnDisable as the present state requires.
    void Refresh();

    SceneObject* _object = nullptr;
    std::uint8_t _wanted = ALL;
    std::uint8_t _listed = 0;
    bool _enabled = true;
    bool _assembling = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _destroyed = false;
    bool _hasRoutines = false;
};

} // namespace engine
