#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class SplineController;

enum class Gait { Still, Idle, Wave, Walk, Flail };

/// Swings the parts of its object's model by their names: legs, arms, wings, head, tail and wheels. Far from
/// the camera it does nothing.
class LimbAnimator : public engine::Component {
public:
    Gait CurrentGait() const { return _gait; }
    void Play(Gait gait) { _gait = gait; }

private:
    struct Limb {
        engine::Ref<engine::SceneObject> object;
        int kind;
        engine::Vec3 pivot;
    };

    void OnUpdate() override;

    void FindLimbs();
    engine::Vec3 AnglesOf(const Limb& limb, float time) const;

    Gait _gait = Gait::Still;
    std::optional<std::vector<Limb>> _limbs;
    engine::Ref<SplineController> _controller;
    float _distance = 0;
    /// Seconds, so that a crowd does not move as one.
    float _lag = 0;
    float _legLength = 1;
};

} // namespace game
