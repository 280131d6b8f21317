/*
 * Hangs a hand over a target and keeps it stroking. AddPointingHand builds a zero-sized holder at
 * the target's centre with two anchors and the hand inside, and the UIPointer on that holder loops
 * the hand between the anchors.
 */
#include "home/tutorials/UIPointer.h"

#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float HAND_SIZE = 72;
/// Above the target's centre, in units: the hand's tip rests on its top edge and then presses into it.
constexpr Vec2 HAND_START{0, 96};
// The stroke covers 32 units, from 96 down to 64; down and back take 2.4 seconds.
constexpr Vec2 HAND_END{0, 64};

} // namespace

void UIPointer::OnStart() {
    _hand->SetPosition(_start->Position());
    // Slows to a stop at the lower anchor and gathers speed from there on the way back.
    _strokes =
        Sequence(this)
            .Append(Tween::LocalMove(*_hand, _end->LocalPosition(), STROKE_SECONDS).Eased(Ease::OutQuad))
            .Append(Tween::LocalMove(*_hand, _start->LocalPosition(), STROKE_SECONDS).Eased(Ease::InQuad));
    _strokes.Loops(FOREVER);
}

SceneObject& AddPointingHand(SceneObject& target) {
    ui::Rect& pointer = theme::AddRect(target, "pointer").Sized(0).At(ui::CENTER);
    SceneObject& start =
        pointer.Object().AddChild<ui::Rect>("start").Sized(0).At(HAND_START.x, HAND_START.y).Object();
    SceneObject& end =
        pointer.Object().AddChild<ui::Rect>("end").Sized(0).At(HAND_END.x, HAND_END.y).Object();
    SceneObject& hand = theme::AddIcon(pointer, "hand", theme::Emoji("👇"), HAND_SIZE).Object();
    pointer.Object().Add<UIPointer>(hand, start, end);
    return pointer.Object();
}

} // namespace game
