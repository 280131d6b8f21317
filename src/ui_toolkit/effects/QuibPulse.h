#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace game {

/// Calls for attention with up to three loops round its object's rest pose: a few beats, a pause, and again.
/// It reads its fields each time it is enabled. A duration is that of half a beat.
class QuibPulse : public engine::Component {
public:
    bool scaleEnabled = true;
    /// Absolute scales, not factors.
    float targetScaleX = 1.1f;
    float targetScaleY = 1.15f;
    int scaleBeats = 2;
    int totalScales = engine::FOREVER;
    float xScaleDuration = 0.2f;
    float yScaleDuration = 0.25f;
    float interscaleDelay = 1;

    bool moveEnabled = true;
    float xOffset = 0;
    float yOffset = 5;
    int moveBeats = 2;
    int totalMoves = engine::FOREVER;
    float moveDuration = 0.25f;
    float intermoveDelay = 1;

    bool rotateEnabled = false;
    /// An absolute angle, in degrees.
    float zRot = 0;
    int rotBeats = 2;
    int totalRots = engine::FOREVER;
    /// Of a whole beat, which is two swings.
    float rotDuration = 0.25f;
    float interrotDelay = 1;

    /// Takes the present pose as the rest pose, but with scale 1 if `scaleOverride`.
    void StartPulse(bool scaleOverride);

private:
    void OnEnable() override { StartPulse(false); }
    void OnDisable() override;

    void StartScaleTween();
    void StartMoveTween();
    void StartRotTween();
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);

    engine::Vec3 _initialScale{1};
    engine::Vec2 _initialPosition{0};
    engine::Vec3 _initialRotation{0};
};

} // namespace game
