/*
 * Decides once, as a drag begins, whether this view scrolls or the enclosing listeners get the
 * drag. The later steps follow that choice until the end of the drag clears it.
 */
#include "ui_toolkit/scrolling/QuibNestedScrollRect.h"

namespace game {

using namespace engine;

void QuibNestedScrollRect::OnCreate() {
    for (SceneObject* object = Object().Parent(); object && std::ssize(_dragHandlers) < maxPropagationLevel;
         object = object->Parent()) {
        // Only ancestors with a listener count toward the limit; others are passed over. The
        // nearest come first.
        if (auto* handler = object->Get<DragListener>()) {
            _dragHandlers.emplace_back(dynamic_cast<Component*>(handler));
        }
    }
}

void QuibNestedScrollRect::Forward(Notification notification, const ui::PointerEvent& event) {
    for (const Ref<Component>& handler : _dragHandlers) {
        if (auto* listener = dynamic_cast<DragListener*>(handler.Get())) {
            (listener->*notification)(event);
        }
    }
}

void QuibNestedScrollRect::OnDragPrepare(const ui::PointerEvent& event) {
    // The direction is not known yet, so the ancestors and this view both prepare.
    if (interactable) {
        Forward(&DragListener::OnDragPrepare, event);
        ScrollView::OnDragPrepare(event);
    }
}

void QuibNestedScrollRect::OnDragBegin(const ui::PointerEvent& event) {
    if (!interactable) {
        return;
    }
    const Vec2 travel = glm::abs(event.delta);
    // In a view that scrolls only horizontally, a delta of (3, 10) is passed on, while (10, 3)
    // scrolls here. Equal parts, such as (5, 5), stay here too.
    _propagate =
        (!Scrolls(ui::HORIZONTAL) && travel.x > travel.y) || (!Scrolls(ui::VERTICAL) && travel.x < travel.y);
    _propagate ? Forward(&DragListener::OnDragBegin, event) : ScrollView::OnDragBegin(event);
}

void QuibNestedScrollRect::OnDrag(const ui::PointerEvent& event) {
    if (interactable) {
        _propagate ? Forward(&DragListener::OnDrag, event) : ScrollView::OnDrag(event);
    }
}

// Also when it is no longer interactable, or a drag begun before that would never end.
void QuibNestedScrollRect::OnDragEnd(const ui::PointerEvent& event) {
    std::exchange(_propagate, false) ? Forward(&DragListener::OnDragEnd, event)
                                     : ScrollView::OnDragEnd(event);
}

} // namespace game
