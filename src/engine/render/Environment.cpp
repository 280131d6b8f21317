/*
 * Looks up a scene's atmosphere among the running environments; the first whose object is in that
 * scene wins.
 */
#include "engine/render/Environment.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Atmosphere Environment::Of(const Scene& scene) {
    for (const Environment* environment : Running()) {
        if (&environment->Object().GetScene() == &scene) {
            return environment->atmosphere;
        }
    }
    return {};
}

} // namespace engine
