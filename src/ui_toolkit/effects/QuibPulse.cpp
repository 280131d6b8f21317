/*
 * Records the object's pose as the rest pose, then starts a separate looping sequence for each of
 * scale, position and rotation that is enabled. Each sequence leaves from the recorded pose and
 * comes back to it before its pause. Disabling kills the loops and puts the recorded pose back, so
 * that the next enabling does not take a half-finished beat for the rest pose.
 */
#include "ui_toolkit/effects/QuibPulse.h"

#include "engine/core/Vectors.h"
#include "engine/ui/Rect.h"

namespace game {

using namespace engine;

void QuibPulse::StartPulse(bool scaleOverride) {
    // Loops from an earlier start go first, or two sets would write to the same pose.
    Tween::KillAll(this);
    _initialScale = scaleOverride ? Vec3(1) : Object().LocalScale();
    _initialPosition = Position();
    // Brings each angle into 0 to 360, so -10 becomes 350.
    _initialRotation = glm::mod(ToEuler(Object().LocalRotation()), 360.0f);
    if (scaleEnabled) {
        StartScaleTween();
    }
    if (moveEnabled) {
        StartMoveTween();
    }
    if (rotateEnabled) {
        StartRotTween();
    }
}

void QuibPulse::OnDisable() {
    Tween::KillAll(this);
    // The scale tweens are made on the object and the others on this component, so both are
    // cleared before the pose is set back. This also reaches tweens that other code made on the
    // object.
    Tween::KillAll(Object());
    Object().SetLocalScale(_initialScale);
    SetPosition(_initialPosition);
    Object().SetLocalRotation(FromEuler(_initialRotation));
}

void QuibPulse::StartScaleTween() {
    Object().SetLocalScale(_initialScale);
    // Centres the shorter axis's first swing within the longer one's. With 0.2 for x and 0.25 for
    // y the lead is 0.025, so x swings from 0.025 to 0.225 while y swings from 0 to 0.25. A
    // negative lead delays y instead.
    const float lead = (yScaleDuration - xScaleDuration) / 2;
    const Tween x = Tween::ScaleX(Object(), targetScaleX, xScaleDuration).From(_initialScale.x);
    const Tween y = Tween::ScaleY(Object(), targetScaleY, yScaleDuration).From(_initialScale.y);
    Sequence(this)
        .Insert(std::max(lead, 0.0f), x.Loops(scaleBeats * 2, Loop::Yoyo))
        .Insert(std::max(-lead, 0.0f), y.Loops(scaleBeats * 2, Loop::Yoyo))
        .AppendInterval(interscaleDelay)
        .Loops(totalScales);
}

void QuibPulse::StartMoveTween() {
    const Vec2 peak = _initialPosition + Vec2(xOffset, yOffset);
    // A beat is one way out and one way back, hence two yoyo loops for each; the even count ends
    // at the rest position.
    const Tween hop =
        Tween::Value(this, _initialPosition, peak, moveDuration, [this](Vec2 p) { SetPosition(p); });
    Sequence(this)
        .Append(hop.Loops(moveBeats * 2, Loop::Yoyo))
        .AppendInterval(intermoveDelay)
        .Loops(totalMoves);
}

void QuibPulse::StartRotTween() {
    const auto turn = [this](float from, float to) {
        return Tween::Value(this, from, to, rotDuration / 4, [this](float z) {
            // Only z is replaced; x and y are read afresh at each step, so turns about them by
            // other code are kept.
            Object().SetLocalRotation(FromEuler(WithZ(ToEuler(Object().LocalRotation()), z)));
        });
    };
    const Sequence chain(this);
    // A swing goes to zRot and back in two quarters of rotDuration. Two beats at 0.25 make four
    // swings of 0.125 seconds, all to the same side.
    for (int swing = 0; swing < rotBeats * 2; ++swing) {
        chain.Append(turn(_initialRotation.z, zRot).Eased(Ease::OutSine));
        chain.Append(turn(zRot, _initialRotation.z).Eased(swing % 2 == 0 ? Ease::InSine : Ease::InQuad));
    }
    chain.AppendInterval(interrotDelay).Loops(totalRots);
}

// A widget is moved by its anchored position, so that it still follows its layout.
Vec2 QuibPulse::Position() const {
    const auto* rect = Object().Get<ui::Rect>();
    return rect ? rect->AnchoredPosition() : Vec2(Object().LocalPosition());
}

void QuibPulse::SetPosition(Vec2 position) {
    if (auto* rect = Object().Get<ui::Rect>()) {
        rect->SetAnchoredPosition(position);
    } else {
        Object().SetLocalPosition(Vec3(position, Object().LocalPosition().z));
    }
}

} // namespace game
