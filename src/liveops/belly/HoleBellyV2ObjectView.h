#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

/// One object of the belly: a map's model, either lying still in the pile or tumbling in as a light body.
/// Its model hangs below it, centred, so that it turns about its middle.
class HoleBellyV2ObjectView : public engine::Component {
public:
    /// Units a second squared.
    float Gravity = 10;
    /// Degrees a second of the tumble as it starts to fall, and units a second sideways.
    engine::Vec2 AngularVelocityMinMax{0};
    engine::Vec2 TranslationMinMax{0};

    /// Makes a copy of the model under `parent`, its largest side `size` long.
    static HoleBellyV2ObjectView& Make(engine::SceneObject& parent, const std::string& modelName, float size);

    /// With a body it falls under Gravity, given a collider of its own; without one it lies still, at a
    /// coarse level of its model. Neither casts a shadow.
    void Initialize(bool addRigidbody);
    void DisablePhysics();
    void Destruct(bool animated);

private:
    void OnStart() override;

    void Tumble();

    engine::Ref<engine::RigidBody> _body;
};

} // namespace game
