#pragma once

#include "foundation/scenes/SceneLoaderAnalytics.h"

namespace game {

/// Reports its scene as loaded. A preloaded scene needs one, since nothing else is still watching by then.
class SceneLoadMarker : public engine::Component {
private:
    void OnCreate() override { SceneLoaderAnalytics::OnSceneLoaded(Object().GetScene()); }
};

} // namespace game
