#pragma once

#include "engine/motion/Tween.h"
#include "ui_toolkit/scrolling/QuibNestedScrollRect.h"

namespace game {

/// A scroll view that always comes to rest on one page. The pages are the content's children, all as large
/// as the view.
class QuibSnapScrollRect : public engine::ui::Placeable<QuibSnapScrollRect, QuibNestedScrollRect> {
public:
    explicit QuibSnapScrollRect(engine::ui::Axis axis = engine::ui::HORIZONTAL) : Placeable(axis) {
        SetInertia(false);
    }

    /// A move from one page to another begins. The first is from -1.
    engine::Signal<int, int> SnapStart;
    /// It has come to rest on another page.
    engine::Signal<int> SnapEnd;
    /// It has come to rest, even if back on the page it had left.
    engine::Signal<int> Settled;

    /// Switched on when it starts.
    bool animate = true;
    float snapAnimationTime = 0.5f;
    engine::Ease snapAnimationEaseType = engine::Ease::OutQuad;
    /// Above 0, a swipe longer than this share of a page moves exactly one page.
    float snapThreshold = 0;

    /// The page it last rested on.
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index) { MoveTo(index, animate); }
    void SetInitialItemIndex(int index) { MoveTo(index, false); }

    void OnDragBegin(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;
    /// It would stop between two pages.
    void OnWheel(float /*notches*/) override {}

private:
    void OnStart() override;
    void OnDisable() override;

    int LastPage() const { return std::max(GetContent().Object().ChildCount() - 1, 0); }
    /// In pages.
    float Position() const { return NormalizedPosition(MainAxis()) * LastPage(); }
    void MoveTo(int index, bool animated);
    void Settle(int index);
    void FinishSwipe();

    int _itemIndex = -1;
    /// Where the present swipe began.
    std::optional<float> _swipeStart;
    engine::Tween _snap;
};

} // namespace game
