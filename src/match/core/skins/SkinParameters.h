#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class Skin;

struct SkinTemplate {
    std::string name;
    /// Makes the skin on a new child of `parent`.
    std::function<Skin&(engine::SceneObject& parent)> make;
};

/// A look for a hole: its model and the colours that go with it.
struct SkinParameters {
    /// A rim of one colour.
    static SkinParameters Plain(engine::Color color);

    int skinIndex = 0;
    SkinTemplate skinTemplate;
    engine::Color mainColor;
    /// Of the name.
    engine::Color shadowColor;
    engine::Color xpCircleColor;
    engine::Color triangleDirectionColor;
    float xpCircleScale = 1;
    int xpCircleLayer = 0;
    /// The model turns with the hole's heading.
    bool enableRotation = true;
    /// From the hole's centre, in diameters.
    float triangleDirectionOffset = 0.82f;
    bool isAvailableForBots = true;
};

} // namespace game
