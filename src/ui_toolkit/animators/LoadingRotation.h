#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Turns its object about its own axes, by degrees a second.
class LoadingRotation : public engine::Component {
public:
    explicit LoadingRotation(engine::Vec3 rotation) : _rotation(rotation) {}

private:
    void OnUpdate() override {
        Object().SetLocalRotation(
            glm::normalize(Object().LocalRotation() * engine::FromEuler(_rotation * Steps())));
    }
    virtual float Steps() const { return engine::Time::Delta(); }

    engine::Vec3 _rotation;
};

/// By degrees a frame, so it also turns while time stands still.
class RotateLoop final : public LoadingRotation {
public:
    using LoadingRotation::LoadingRotation;

private:
    float Steps() const override { return 1; }
};

} // namespace game
