#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/scene/SingletonMB.h"

namespace game {

/// Reports, as "scene_loaded", how long each scene took from its request. A key is a scene's name or its
/// build index as text. A request is reported once, by whichever of these notices the scene first.
class SceneLoaderAnalytics : public engine::SingletonMB<SceneLoaderAnalytics> {
public:
    static void SceneLoadRequest(const std::string& key);
    /// Watches for a scene that is being loaded directly.
    static void CheckSceneLoad(const std::string& key);
    static void CheckAsyncSceneLoad(const std::string& key, engine::SceneLoad& operation);

    static void OnSceneLoaded(const std::string& key);
    static void OnSceneLoaded(const engine::Scene& scene);

private:
    void OnCreate() override;
    void SceneLoaded(engine::Scene& scene, engine::LoadMode mode);

    std::vector<std::string> _sceneLoading;
};

} // namespace game
