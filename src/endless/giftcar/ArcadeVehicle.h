#pragma once

#include "endless/giftcar/GiftcarSettings.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ParticleEmitter;
class RigidBody;
class SceneObject;
} // namespace engine

namespace game::endless {

class SkidMarks;

/// A toy car's driving: while enabled it steers its object toward `target` over level ground, speeds up on
/// the straight and slows in the turns, spins its wheels, and leaves skid marks and smoke when it turns hard.
/// It holds its body kinematic while it drives; disabled, the body is left to physics (to fall in a hole).
class ArcadeVehicle final : public engine::Component {
public:
    explicit ArcadeVehicle(VehicleSettings settings) : _settings(settings) {}

    engine::Ref<engine::SceneObject> target;
    /// Child objects turned as wheels; those ahead of the middle also steer.
    std::vector<engine::Ref<engine::SceneObject>> wheels;
    engine::Ref<SkidMarks> skidMarks;
    engine::Ref<engine::ParticleEmitter> smoke;

    float Speed() const { return _speed; }
    bool IsSkidding() const { return _skidding; }
    /// Stands still facing that way, as after being put down somewhere.
    void Place(engine::Vec3 position, engine::Quat rotation);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Degrees a second toward the target, within the steering's reach.
    float SteerTowardTarget(float seconds);
    void Drive(float seconds, float turnRate);
    void TurnWheels(float seconds, float turnRate);
    void SetSkidding(bool skidding);

    VehicleSettings _settings;
    float _speed = 0;
    float _wheelSpin = 0;
    bool _skidding = false;
};

} // namespace game::endless
