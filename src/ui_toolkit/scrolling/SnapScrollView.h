#pragma once

#include "engine/ui/ScrollView.h"

namespace game {

/// Base of the slots of a SnapScrollView.
class SnapScrollViewElement : public engine::ui::Widget {
public:
    /// The content's anchored x at which this element is in the middle of the view.
    int XPosition() const { return _xPosition; }
    void SetXPosition(int position) { _xPosition = position; }

private:
    int _xPosition = 0;
};

/// On the object of a horizontal scroll view: each drag ends with an element in the middle. It finds the
/// elements below it when a drag begins.
class SnapScrollView : public engine::Component, public engine::ui::DragListener {
public:
    /// After every drag, also one that ends on the element it began on.
    engine::Signal<int> OnElementHighlighted;

    /// A drag longer than this, in canvas units, moves on even if the same element is still the closest.
    float sensitivity = 30;

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

private:
    void OnCreate() override { _scrollView = Object().Get<engine::ui::ScrollView>(); }
    float ContentX() const { return _scrollView->GetContent().AnchoredPosition().x; }
    int ClosestElement() const;

    engine::Ref<engine::ui::ScrollView> _scrollView;
    std::vector<int> _elementPositions;
    float _startDragPosition = 0;
    int _currentIndex = 0;
};

} // namespace game
