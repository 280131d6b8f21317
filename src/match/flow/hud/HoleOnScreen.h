#pragma once

#include "engine/ui/Area.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

class Hole;

/// Where a hole and what floats over it lie on the screen, in pixels from the bottom left.
struct HoleOnScreen {
    /// Around its XP ring, the widest of its markings.
    engine::ui::Area rim;
    /// Around the crown, while it has one.
    std::optional<engine::ui::Area> crown;

    /// None when the hole is behind the camera.
    static std::optional<HoleOnScreen> Of(const Hole& hole, const engine::Camera& camera);

    /// The highest point of what it shows.
    float Top() const { return crown ? std::max(rim.max.y, crown->max.y) : rim.max.y; }
    engine::ui::Area Whole() const { return crown ? rim.United(*crown) : rim; }
};

} // namespace game
