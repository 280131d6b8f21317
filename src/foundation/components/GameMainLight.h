#pragma once

#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Marks the Environment on its object as the match's light. The latest one created counts.
class GameMainLight : public engine::Component {
public:
    static inline engine::Ref<GameMainLight> Instance;

    engine::Atmosphere& Light() const { return _light->atmosphere; }

private:
    void OnCreate() override {
        _light = Object().Get<engine::Environment>();
        Instance = this;
    }

    engine::Ref<engine::Environment> _light;
};

/// Gives the match's light a map's own sun.
class GameLightOverride : public engine::Component {
public:
    GameLightOverride(engine::Color color, float intensity) : _sun((color * intensity).WithAlpha(1)) {}

private:
    void OnEnable() override {
        if (GameMainLight::Instance) {
            GameMainLight::Instance->Light().sun = _sun;
        }
    }

    engine::Color _sun;
};

} // namespace game
