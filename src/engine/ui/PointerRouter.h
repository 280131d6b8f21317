#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// The running components of one object that listen to one kind of event.
template <class Listener>
class Audience {
public:
    Audience() = default;
    /// Those of the nearest object, from `hit` upward, that has any; of them, only the ones that take input.
    explicit Audience(SceneObject* hit);

    /// None when there is nobody, or nobody left.
    SceneObject* Target() const;

    bool Any(bool (Listener::*question)() const) const {
        return std::ranges::any_of(
            _members, [&](const Member& m) { return m.IsRunning() && (m.listener->*question)(); });
    }

    template <class Method, class Argument>
    void Tell(Method method, const Argument& argument) const {
        for (const Member& member : _members) {
            if (member.IsRunning()) {
                (member.listener->*method)(argument);
            }
        }
    }

private:
    struct Member {
        Ref<Component> component;
        Listener* listener;

        bool IsRunning() const { return component && component->IsRunning(); }
    };

    std::vector<Member> _members;
};

/// Turns the pointer's comings and goings into presses, clicks and drags.
class PointerRouter {
public:
    void Step();

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(bool mayClick);
    void OfferHeldPointer(Vec2 position);

    std::optional<int> _finger;
    PointerEvent _event;
    Audience<PressListener> _pressed;
    Audience<DragListener> _dragged;
    bool _dragging = false;
};

} // namespace engine::ui
