#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Roster.h"

namespace engine {

class Scene;

/// Light and air. A face that looks straight up shows its own colour, near enough, under the defaults.
struct Atmosphere {
    /// The way the light travels.
    Vec3 sunDirection{0.46f, -0.8f, 0.39f};
    Color sun{0.42f, 0.37f, 0.25f};
    /// The fill that reaches faces looking up, and the ground's bounce, which keeps walls bright.
    Color skyLight{0.68f, 0.72f, 0.81f};
    Color groundLight{0.8f, 0.76f, 0.8f};
    /// Multiplies the ground where a shadow lies.
    Color shadow{0.68f, 0.72f, 0.86f};
    /// The height of the plane that shadows fall on.
    float groundHeight = 0;

    /// The colour of the fog, and of the background.
    Color horizon = Color::Hex(0xBFE8FF);
    /// If given, the background fades from the skyline to this at the top of the picture.
    std::optional<Color> zenith;
    /// Distances along the line of sight.
    float fogStart = 320;
    float fogEnd = 800;
};

/// Gives the cameras of its scene their atmosphere.
class Environment final : public Roster<Environment> {
public:
    explicit Environment(Atmosphere initial = {}) : atmosphere(initial) {}

    /// The defaults for a scene without a running Environment.
    static Atmosphere Of(const Scene& scene);

    Atmosphere atmosphere;
};

} // namespace engine
