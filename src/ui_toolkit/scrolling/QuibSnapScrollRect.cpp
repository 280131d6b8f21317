/*
 * Moves a paged view to a page and reports it. MoveTo() clamps the index, announces a change and
 * places or tweens the content; Settle() then records the page, so _itemIndex holds the old page
 * until arrival.
 */
#include "ui_toolkit/scrolling/QuibSnapScrollRect.h"

#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

void QuibSnapScrollRect::OnStart() {
    SetInitialItemIndex(0);
    animate = true;
}

void QuibSnapScrollRect::OnDisable() {
    ScrollView::OnDisable();
    FinishSwipe();
}

void QuibSnapScrollRect::MoveTo(int index, bool animated) {
    index = std::clamp(index, 0, LastPage());
    if (index != _itemIndex) {
        SnapStart.Fire(_itemIndex, index);
    }
    _snap.Kill();
    // Pages are spread evenly over 0 to 1: page 1 with a last page of 4 gives 0.25.
    const float position = InverseLerp(0, LastPage(), index);
    if (animated) {
        _snap = ui::TweenScroll(*this, position, snapAnimationTime)
                    .Eased(snapAnimationEaseType)
                    .OnComplete(this, [this, index] { Settle(index); });
    } else {
        SetNormalizedPosition(MainAxis(), position);
        Settle(index);
    }
}

void QuibSnapScrollRect::Settle(int index) {
    const bool moved = std::exchange(_itemIndex, index) != index;
    Settled.Fire(index);
    if (moved) {
        SnapEnd.Fire(index);
    }
}

void QuibSnapScrollRect::OnDragBegin(const ui::PointerEvent& event) {
    if (interactable) {
        _swipeStart = Position();
        _snap.Kill();
        QuibNestedScrollRect::OnDragBegin(event);
    }
}

void QuibSnapScrollRect::OnDragEnd(const ui::PointerEvent& event) {
    FinishSwipe();
    QuibNestedScrollRect::OnDragEnd(event);
}

void QuibSnapScrollRect::FinishSwipe() {
    // Taking the start empties it, so a second call, as from OnDisable() after the drag has ended,
    // does nothing.
    if (const auto start = std::exchange(_swipeStart, std::nullopt)) {
        const float travel = Position() - *start;
        // With a threshold of 0.2, a swipe from 1 to 1.3 goes to page 2; with 0 it rounds back to
        // page 1. MoveTo() clamps a step past either end.
        const bool flicked = snapThreshold > 0 && std::abs(travel) > snapThreshold;
        SetItemIndex(flicked ? _itemIndex + (travel > 0 ? 1 : -1) : RoundToInt(Position()));
    }
}

} // namespace game
