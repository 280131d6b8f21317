#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Animator;
}

namespace game::endless {

/// What the phone's gyroscope reports: its attitude, and its rotation rate about each axis as read.
struct GyroscopeReading {
    engine::Quat attitude = engine::NO_ROTATION;
    engine::Vec3 rotationRate{0};
};

/// Tilts its object with the phone's gyroscope. The game reads no gyroscope, so the object plays its idle
/// animation instead; the tilt is there for a device that gives it one.
class EndlessHoleGyro final : public engine::Component {
public:
    /// Played while there is no gyroscope.
    engine::Ref<engine::Animator> animator;
    /// The gyroscope, when one is enabled; nothing in the game sets it.
    std::function<GyroscopeReading()> gyroscope;
    /// The gyroscope's attitude at the start: kept, not used.
    engine::Quat startOrientation = engine::NO_ROTATION;
    /// The tilt so far, in degrees; z stays 0.
    engine::Vec3 rot{0};

    bool IsGyroscopeEnabled() const { return static_cast<bool>(gyroscope); }

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game::endless
