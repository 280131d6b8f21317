#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Marks the match's camera, which is on its object or below it. The latest one created counts.
class GameMainCamera : public engine::Component {
public:
    static inline engine::Ref<GameMainCamera> Instance;

    explicit GameMainCamera(engine::SceneObject& particleSocket) : _particleSocket(particleSocket) {}

    /// Where the effects hang that travel with the camera.
    engine::SceneObject& ParticleSocket() const { return *_particleSocket; }

private:
    void OnCreate() override { Instance = this; }

    engine::Ref<engine::SceneObject> _particleSocket;
};

/// Hangs its object, a map's snow for one, on the match's camera.
class CameraPArticle : public engine::Component {
private:
    void OnEnable() override {
        if (GameMainCamera::Instance) {
            Object().SetParent(&GameMainCamera::Instance->ParticleSocket());
            Object().SetLocalPosition({0, 0, 0});
        }
    }
};

} // namespace game
