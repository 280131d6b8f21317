/*
 * Brings the content to rest on an element after each drag. The start of a drag records the
 * element positions, the content's x and the closest index, and its end measures against them to
 * choose the target.
 */
#include "ui_toolkit/scrolling/SnapScrollView.h"

#include "engine/core/Collections.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float SNAP_SECONDS = 0.2f;

} // namespace

int SnapScrollView::ClosestElement() const {
    const auto gap = [x = ContentX()](int position) { return std::abs(position - x); };
    // Of two equally close elements the first wins. With no positions the result is 0, which is
    // not a valid index, so OnDragEnd() checks for that first.
    return static_cast<int>(std::ranges::min_element(_elementPositions, {}, gap) - _elementPositions.begin());
}

void SnapScrollView::OnDragBegin(const ui::PointerEvent& /*event*/) {
    Tween::KillAll(_scrollView->GetContent().Object());
    _elementPositions.clear();
    for (const auto* element : Object().GetAllInChildren<SnapScrollViewElement>()) {
        _elementPositions.push_back(element->XPosition());
    }
    _startDragPosition = ContentX();
    _currentIndex = ClosestElement();
}

void SnapScrollView::OnDragEnd(const ui::PointerEvent& /*event*/) {
    if (_elementPositions.empty()) {
        return;
    }
    int index = ClosestElement();
    const float travel = ContentX() - _startDragPosition;
    if (index == _currentIndex && std::abs(travel) > sensitivity) {
        // The content moves left to bring up later elements: with a sensitivity of 30, a travel of
        // -40 that still ends closest to element 2 goes on to 3.
        index += travel < 0 ? 1 : -1;
    }
    _currentIndex = std::clamp(index, 0, CountOf(_elementPositions) - 1);
    _scrollView->StopMovement();
    Tween::KillAll(_scrollView->GetContent().Object());
    ui::TweenAnchoredX(_scrollView->GetContent(), _elementPositions[_currentIndex], SNAP_SECONDS);
    OnElementHighlighted.Fire(_currentIndex);
}

} // namespace game
