/*
 * Picks one template at random on start, builds it with this object and clears its local offset
 * and turn; an empty list is logged and builds nothing.
 */
#include "match/core/objects/RandomFallingObjectEnabler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void RandomFallingObjectEnabler::OnStart() {
    if (templates.empty()) {
        engine::Log::Error("{} has nothing to choose from", Object().Path());
        return;
    }
    engine::SceneObject& made =
        templates[engine::Random::Range(0, static_cast<int>(templates.size()))](Object());
    made.SetLocalPosition(engine::Vec3(0));
    made.SetLocalRotation(engine::NO_ROTATION);
}

} // namespace game
