/*
 * Moves a content rectangle under a mask; moves made here go through SetOffset, which raises
 * Scrolled if the offset changed. A drag derives the offset from where it began, while
 * OnLateUpdate tracks its speed. After release, OnLateUpdate lets Coast carry that speed on and
 * pull the content back inside its range. Wheel steps and normalized positions stop a throw and
 * set the offset directly.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

/// Turns an offset into the content's anchored position, and back.
constexpr Vec2 OFFSET_SIGN{-1, 1};
constexpr float WHEEL_STEP = 72;
/// The share of a throw's speed that is left after a second.
constexpr float GLIDE = 0.135f;
/// Rates, a second.
constexpr float SPRING_RATE = 14;
constexpr float BRAKE_RATE = 30;
constexpr float VELOCITY_TRACKING_RATE = 20;
// Coast snaps to rest below these, since exponential decay would otherwise trail on for a long
// time.
constexpr float REST_SPEED = 4;
constexpr float REST_DISTANCE = 0.1f;

/// How far the content follows a pull past its end: ever less, and never by a whole view.
float Stretch(float pull, float viewLength) {
    constexpr float STIFFNESS = 0.55f;
    // A pull of 100 on a view of 500 gives 55 / 1.11, about 49.5; a huge pull nears 500.
    return pull * STIFFNESS / (std::abs(pull) * STIFFNESS / std::max(viewLength, 1.0f) + 1);
}

} // namespace

void ScrollView::Build() {
    Widget::Build();
    Object().Add<Mask>();
    _content = Object().AddChild<Rect>("content");
    // An anchored position of zero puts the content's top left corner on the view's, which makes
    // it offset zero. Across the main axis the anchors stretch with the view.
    _content->SetPlacement({.anchorMin = _axis == VERTICAL ? TOP_LEFT : BOTTOM_LEFT,
                            .anchorMax = _axis == VERTICAL ? TOP_RIGHT : TOP_LEFT,
                            .pivot = TOP_LEFT});
    _content->SetFitsContent(_axis, true);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

Vec2 ScrollView::Offset() const {
    return _content->AnchoredPosition() * OFFSET_SIGN;
}

void ScrollView::SetOffset(Vec2 offset) {
    if (offset != Offset()) {
        _content->SetAnchoredPosition(offset * OFFSET_SIGN);
        Scrolled.Fire();
    }
}

Vec2 ScrollView::MaxOffset() const {
    return glm::max(_content->Size() - GetRect().Size(), Vec2(0));
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const float range = MaxOffset()[axis];
    const float share = range > 0 ? Offset()[axis] / range : 0;
    return axis == HORIZONTAL ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const float share = axis == HORIZONTAL ? position : 1 - position;
    Vec2 offset = Offset();
    offset[axis] = std::isfinite(share) ? share * MaxOffset()[axis] : 0;
    StopMovement();
    SetOffset(offset);
}

void ScrollView::OnDragPrepare(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _dragging = true;
    // Held in the view's space, as the content itself moves. Starting from the press keeps the
    // distance covered before the drag began.
    _grabPoint = GetRect().ToLocal(event.pressPosition);
    _grabOffset = _lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) {
        return;
    }
    // Measured from the grab each time, so stretching doesn't build up. With an offset of 100 at
    // the grab, a pointer 30 units higher gives 130 vertically.
    const Vec2 wanted = _grabOffset + (GetRect().ToLocal(event.position) - _grabPoint) * OFFSET_SIGN;
    const Vec2 allowed = glm::clamp(wanted, Vec2(0), MaxOffset());
    Vec2 offset = Offset();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (_scrolls[axis]) {
            const float pull = _elastic ? wanted[axis] - allowed[axis] : 0;
            offset[axis] = allowed[axis] + Stretch(pull, GetRect().Size()[axis]);
        }
    }
    SetOffset(offset);
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    _dragging = false;
    if (!_inertia) {
        StopMovement();
    }
}

void ScrollView::OnWheel(float notches) {
    if (_scrolls[_axis]) {
        Vec2 offset = Offset();
        offset[_axis] -= notches * WHEEL_STEP;
        StopMovement();
        SetOffset(glm::clamp(offset, Vec2(0), MaxOffset()));
    }
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    const Vec2 offset = Offset();
    if (!_dragging) {
        SetOffset({Coast(HORIZONTAL, offset.x, seconds), Coast(VERTICAL, offset.y, seconds)});
    } else if (seconds > 0) {
        const Vec2 speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
        _velocity = Lerp(_velocity, speed, seconds * VELOCITY_TRACKING_RATE);
    }
}

float ScrollView::Coast(Axis axis, float offset, float seconds) {
    if (!_scrolls[axis]) {
        return offset;
    }
    float& velocity = _velocity[axis];
    offset += velocity * seconds;
    const float allowed = std::clamp(offset, 0.0f, MaxOffset()[axis]);
    // Within range, a speed of 1000 falls to 135 after a second, whatever the frame rate; past an
    // end it dies much faster.
    velocity *= offset == allowed ? std::pow(GLIDE, seconds) : std::exp(-BRAKE_RATE * seconds);
    if (std::abs(velocity) < REST_SPEED) {
        velocity = 0;
    }
    // An excess of 50 shrinks to about 40 in a sixtieth of a second; without elasticity it is cut
    // at once.
    const float excess = _elastic ? (offset - allowed) * std::exp(-SPRING_RATE * seconds) : 0;
    return std::abs(excess) < REST_DISTANCE ? allowed : allowed + excess;
}

} // namespace engine::ui
