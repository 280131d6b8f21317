#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Ribbon;
class SceneObject;
} // namespace engine

namespace game::endless {

/// Dark marks on the ground behind the rear wheels while the car skids. Each skid lays one strip a wheel;
/// strips fade and are reused, so a car that skids all day keeps a handful of them.
class SkidMarks final : public engine::Component {
public:
    /// `ground` holds the strips, which stay where they were laid; `rearWheels` are the points that mark.
    SkidMarks(engine::SceneObject& ground, std::vector<engine::Ref<engine::SceneObject>> rearWheels,
              float seconds)
        : _ground(&ground), _wheels(std::move(rearWheels)), _seconds(seconds) {}

    void SetSkidding(bool skidding);
    /// Strips still on the ground.
    int StripCount() const;

private:
    struct Strip {
        engine::Ref<engine::Ribbon> ribbon;
        engine::Ref<engine::SceneObject> wheel;
        /// Game time at which it was last added to.
        float laid = 0;
        bool growing = false;
    };

    void OnUpdate() override;
    void OnDestroy() override;

    Strip& FreeStrip();
    void Grow(Strip& strip);
    void Fade(Strip& strip, float now);

    engine::Ref<engine::SceneObject> _ground;
    std::vector<engine::Ref<engine::SceneObject>> _wheels;
    float _seconds;
    std::vector<Strip> _strips;
};

} // namespace game::endless
