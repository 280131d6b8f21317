/*
 * Stacks buttons downwards from the top of a content rectangle, then raises that rectangle to
 * centre it and scales the whole to fit. AddOffer only changes the parent; UpdatePositions does
 * the measuring and keeps the slots and height it used, so that OnLateUpdate can repeat the layout
 * when the height changes.
 */
#include "liveops/common/ActiveOfferStackView.h"

#include "engine/ui/WidgetTweens.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

/// A change of height smaller than this, in canvas units, is rounding.
constexpr float HEIGHT_TOLERANCE = 0.01f;

} // namespace

void ActiveOfferStackView::Build() {
    Widget::Build();
    // Hangs from its top edge at the column's middle; UpdatePositions lifts it by half its height.
    _content = Object().AddChild<ui::Rect>("content");
    ui::Placement placement{.anchorMin = Vec2(0.5f), .anchorMax = Vec2(0.5f), .pivot = {0.5f, 1}};
    _content->SetPlacement(placement);
}

void ActiveOfferStackView::AddOffer(ui::Rect& offerParent) {
    SceneObject& offer = offerParent.Object();
    // Keeping the world pose may rewrite the local scale to make up for a shrunken column; putting
    // it back lets this button shrink with the others.
    const Vec3 scale = offer.LocalScale();
    offer.SetParent(&_content->Object(), Keep::WorldPose);
    offer.SetLocalScale(scale);
}

Tween ActiveOfferStackView::Move(Tween tween, bool instantly) {
    if (instantly) {
        tween.Complete();
    }
    return tween;
}

// Two buttons 104 high at scale 1, with a padding of 10, go to y -52 and -166. The total is 228,
// as padding is counted after the last one too, so the content rises by 114. With a height of 114
// the column is scaled to 0.5.
void ActiveOfferStackView::UpdatePositions(const std::vector<ActiveOfferSlotModel>& slots, bool instantly) {
    const float height = GetRect().Height();
    _lastHeight = height;
    // When the call comes from OnLateUpdate, `slots` is this very member and the assignment
    // changes nothing.
    _currentSlots = slots;
    float y = 0;
    for (const ActiveOfferSlotModel& slot : slots) {
        if (!slot.transform) {
            continue;
        }
        SceneObject& button = slot.transform->Object();
        const float half = slot.transform->Height() * button.LocalScale().y / 2;
        // A move left from the previous layout would pull the button towards its old place.
        Tween::KillAll(&button);
        Move(Tween::LocalMoveY(button, y - half, MOVE_SECONDS), instantly);
        y -= 2 * half + padding;
    }
    const float total = std::abs(y);
    _contentMove.Kill();
    _shrink.Kill();
    _contentMove = Move(ui::TweenAnchoredY(*_content, total / 2, MOVE_SECONDS), instantly);
    // An empty column has a total of 0 and takes scale 1 without dividing; a column that fits is
    // not enlarged.
    const float scale = total > 0 ? std::clamp(height / total, 0.0f, 1.0f) : 1;
    _shrink = Move(Tween::Scale(Object(), scale, MOVE_SECONDS), instantly);
}

void ActiveOfferStackView::OnLateUpdate() {
    // Empty until the first layout, so nothing is laid out before the controller has asked for it.
    if (_lastHeight && std::abs(GetRect().Height() - *_lastHeight) > HEIGHT_TOLERANCE) {
        UpdatePositions(_currentSlots, false);
    }
}

} // namespace game
