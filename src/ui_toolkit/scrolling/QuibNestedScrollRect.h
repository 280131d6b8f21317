#pragma once

#include "engine/ui/ScrollView.h"

namespace game {

/// A scroll view that hands a drag across its own direction to the views around it.
class QuibNestedScrollRect : public engine::ui::Placeable<QuibNestedScrollRect, engine::ui::ScrollView> {
public:
    using Placeable::Placeable;

    /// How many of the enclosing objects that take drags are told; read at creation.
    int maxPropagationLevel = 1;
    bool interactable = true;

    void OnDragPrepare(const engine::ui::PointerEvent& event) override;
    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

private:
    using Notification = void (DragListener::*)(const engine::ui::PointerEvent&);

    void OnCreate() override;
    void Forward(Notification notification, const engine::ui::PointerEvent& event);

    std::vector<engine::Ref<Component>> _dragHandlers;
    bool _propagate = false;
};

} // namespace game
