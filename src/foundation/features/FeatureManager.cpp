#include "foundation/features/FeatureManager.h"

#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

// Not a member, so that a component created before the manager can already ask.
engine::Static<FeatureConfiguration> configuration;

} // namespace

FeatureConfiguration& FeatureManager::Config() {
    return *configuration;
}

void FeatureManager::OnCreate() {
    if (_instance) {
        Object().Destroy();
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
}

} // namespace game
