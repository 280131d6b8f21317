/*
 * Follows one finger at a time and turns its touches into press, drag and click events. Press
 * collects the listeners under the finger, and these keep the pointer until it is released or a
 * drag takes it from the pressed object. Wheel turns go separately to whatever lies under the
 * pointer.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"

namespace engine::ui {
namespace {

/// As a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.0105f;

bool IsWithinThreshold(const PointerEvent& event) {
    return glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD * Screen::Height();
}

bool IsStillOver(SceneObject* target, const PointerEvent& event) {
    const auto leadsToTarget = [target](Vec2 point) {
        // Compares listeners, not hits, so a release over any part of the target counts.
        return Audience<PressListener>(Canvases::ObjectAt(point)).Target() == target;
    };
    // A pressed widget may shrink from under a pointer that has not moved.
    return target && (leadsToTarget(event.position) ||
                      (IsWithinThreshold(event) && leadsToTarget(target->GetOrAdd<Rect>().ScreenCenter())));
}

} // namespace

template <class Listener>
Audience<Listener>::Audience(SceneObject* hit) {
    for (SceneObject* object = hit; object && _members.empty(); object = object->Parent()) {
        for (Component* component : object->GetAll<Component>()) {
            auto* listener = dynamic_cast<Listener*>(component);
            if (listener && component->IsRunning()) {
                _members.push_back({component, listener});
            }
        }
    }
    // Filtered only after the walk has stopped: an object that refuses input still keeps the event
    // from reaching its parents.
    std::erase_if(_members, [](const Member& member) {
        return !member.listener->AcceptsInput() ||
               !CanvasGroup::AllowsInteraction(member.component->Object());
    });
}

template <class Listener>
SceneObject* Audience<Listener>::Target() const {
    // Looked up at each call, since a listener may stop running while the pointer is held.
    const auto member = std::ranges::find_if(_members, &Member::IsRunning);
    return member == _members.end() ? nullptr : &member->component->Object();
}

// The template's bodies are in this source, so users elsewhere, such as the inspection, need these
// instantiations.
template class Audience<PressListener>;
template class Audience<DragListener>;

void PointerRouter::Step() {
    if (Input::Wheel() != 0) {
        Audience<WheelListener>(Canvases::ObjectAt(Input::PointerPosition()))
            .Tell(&WheelListener::OnWheel, Input::Wheel());
    }
    const auto touches = Input::Touches();
    const auto followed = std::ranges::find(touches, _finger, &Touch::finger);
    const auto begun = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    if (followed != touches.end()) {
        // Moving comes before releasing, so that the last stretch still counts as a drag.
        Move(followed->position);
        if (followed->IsDown()) {
            OfferHeldPointer(followed->position);
        } else {
            Release(followed->phase == TouchPhase::Ended);
        }
    } else if (_finger) {
        // The finger is gone without a final phase, so the press ends without a click.
        Release(false);
    }
    // Comes after the release, so a new touch can start in the step in which the old one ended.
    if (!_finger && begun != touches.end()) {
        _finger = begun->finger;
        Press(begun->position);
    }
}

void PointerRouter::Press(Vec2 position) {
    SceneObject* hit = Canvases::ObjectAt(position);
    _event = {position, position};
    _dragging = false;
    // Both audiences are gathered before any handler runs, as a handler may change what lies
    // there.
    _pressed = Audience<PressListener>(hit);
    _dragged = Audience<DragListener>(hit);
    _pressed.Tell(&PressListener::OnPointerDown, _event);
    _dragged.Tell(&DragListener::OnDragPrepare, _event);
}

void PointerRouter::OfferHeldPointer(Vec2 position) {
    if (!_pressed.Target() && !_dragged.Target() &&
        Audience<DragListener>(Canvases::ObjectAt(position)).Any(&DragListener::AdoptsHeldPointer)) {
        // A fresh press, so the drag threshold counts from here.
        Press(position);
    }
}

void PointerRouter::Move(Vec2 position) {
    _event.delta = position - std::exchange(_event.position, position);
    if (_event.delta == Vec2(0) || !_dragged.Target()) {
        return;
    }
    if (!_dragging) {
        // One listener that wants the threshold holds back the others. On a screen 1080 high it is
        // about 11 pixels.
        if (_dragged.Any(&DragListener::UsesDragThreshold) && IsWithinThreshold(_event)) {
            return;
        }
        _dragging = true;
        _event.delta = position - _event.pressPosition;
        if (_pressed.Target() != _dragged.Target()) {
            // A button inside a dragged list is let go here; with `_pressed` emptied, Release
            // neither tells it again nor clicks it.
            std::exchange(_pressed, {}).Tell(&PressListener::OnPointerUp, _event);
        }
        _dragged.Tell(&DragListener::OnDragBegin, _event);
    }
    _dragged.Tell(&DragListener::OnDrag, _event);
}

void PointerRouter::Release(bool mayClick) {
    _finger.reset();
    // The members are emptied before any handler is called, so the router already counts as free.
    const auto pressed = std::exchange(_pressed, {});
    const auto dragged = std::exchange(_dragged, {});
    // Decided before OnPointerUp, whose handler may move or hide the target.
    const bool clicks = mayClick && !_dragging && IsStillOver(pressed.Target(), _event);
    pressed.Tell(&PressListener::OnPointerUp, _event);
    if (_dragging) {
        dragged.Tell(&DragListener::OnDragEnd, _event);
    } else if (clicks) {
        pressed.Tell(&PressListener::OnClick, _event);
    }
}

} // namespace engine::ui
