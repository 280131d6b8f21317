#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

/// Steps physics, as a match does.
class PhysicsStepper : public engine::Component {
    void OnPhysicsTick() override { engine::Physics::Step(); }
};
