#pragma once

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Dynamics.h"

#include <array>

namespace engine {

class Trigger;

/// What the physics components share. Private to physics.
class PhysicsWorld {
public:
    PhysicsWorld() { layersMet.fill(ALL_LAYERS); }

    static PhysicsWorld& Get();

    void Step(float seconds);
    /// A number that nothing else in this world has had, and higher than all before it.
    std::uint32_t NextSerial() { return ++_serials; }

    ColliderGrid grid;
    Dynamics dynamics{grid};
    std::array<LayerMask, Layer::COUNT> layersMet;
    std::vector<Ref<Trigger>> triggers;

private:
    void ReportTriggers();

    std::uint32_t _serials = 0;
};

} // namespace engine
