#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Trigger.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get() {
    return *Physics::Get()._world;
}

void PhysicsWorld::Step(float seconds) {
    dynamics.BeginStep(seconds);
    ReportTriggers();
    dynamics.FinishStep(seconds);
}

void PhysicsWorld::ReportTriggers() {
    // Leavers go first, so that what one trigger lets go another can take before the bodies move.
    const auto present = triggers;
    for (const auto report : {&Trigger::ReportLeavers, &Trigger::ReportVisitors}) {
        for (const Ref<Trigger>& trigger : present) {
            if (trigger && trigger->IsRunning()) {
                grid.Refresh();
                (trigger.Get()->*report)();
            }
        }
    }
}

} // namespace engine
