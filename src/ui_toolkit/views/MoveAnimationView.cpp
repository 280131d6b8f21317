#include "ui_toolkit/views/MoveAnimationView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

/// In the order of Directions.
constexpr Vec2 SIDES[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

} // namespace

void MoveAnimationView::InitializeInternal() {
    // Outside a canvas there is no side to come from, and the element stays where it is.
    const Ref<ui::Canvas> canvas = Object().GetInParents<ui::Canvas>();
    const Vec2 canvasSize = canvas ? canvas->GetRect().Size() : Vec2(0);
    _currentPos = GetRect().AnchoredPosition();
    _inPos = _currentPos + canvasSize * SIDES[static_cast<int>(inPosition)];
    _outPos = _currentPos + canvasSize * SIDES[static_cast<int>(outPosition)];
}

void MoveAnimationView::RewindInternal() {
    GetRect().SetAnchoredPosition(_inPos);
}

Tween MoveAnimationView::PlayInternal(bool forward) {
    return ui::TweenAnchored(*this, forward ? _currentPos : _outPos, duration);
}

} // namespace game
