#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

namespace game {

/// Calls for attention on a widget's icon: every 6.7 s it squashes, jumps, stretches, wobbles and drops back.
/// It starts afresh from its rest whenever it is enabled.
class IconAnimation final : public engine::Component {
public:
    /// `jumpHeight` is how far above its rest the icon rises, in canvas units.
    explicit IconAnimation(float jumpHeight, engine::Vec3 preScale = {1.25f, 0.75f, 1},
                           engine::Vec3 postScale = {0.75f, 1.25f, 1})
        : _jumpHeight(jumpHeight), _preScale(preScale), _postScale(postScale) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Cycle();

    float _jumpHeight;
    engine::Vec3 _preScale;
    engine::Vec3 _postScale;
    /// The anchored height it rests at, taken when it first starts.
    float _startY = 0;
    bool _started = false;
    engine::RoutineHandle _cycle;
};

} // namespace game
