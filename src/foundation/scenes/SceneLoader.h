#pragma once

#include "engine/core/Static.h"
#include "engine/scene/SceneManager.h"

namespace game {

/// A scene, by name or by build index. Its key is that name, or the index as text.
struct SceneId {
    SceneId(std::string sceneName) : key(sceneName), name(std::move(sceneName)) {}
    SceneId(const char* sceneName) : SceneId(std::string(sceneName)) {}
    SceneId(int index) : key(std::to_string(index)), name(engine::SceneManager::NameAt(index)) {}

    std::string key;
    std::string name;
};

/// Lets the home preload the next match's scenes, so that pressing Play only has to release them.
class SceneLoader {
public:
    using Operation = std::shared_ptr<engine::SceneLoad>;

    /// Starts a held load, unless that scene is queued already.
    static void PreLoadScene(const SceneId& scene, engine::LoadMode mode);
    /// Releases the scene's preload. Without one, or with `reset`, discards all preloads and loads directly.
    static void LoadScene(const SceneId& scene, engine::LoadMode mode = engine::LoadMode::Single,
                          bool reset = false);
    /// Releases the scene's preload, or starts a new load.
    static Operation LoadSceneAsync(const SceneId& scene, engine::LoadMode mode);
    static void DiscardPreloads();

    /// None, or 0, for a scene that is not queued.
    static Operation GetOperation(const SceneId& scene);
    static float GetProgress(const SceneId& scene);

private:
    struct Queued {
        std::string key;
        Operation operation;
    };

    /// The unfinished loads, oldest first.
    static std::vector<Queued>& CurrentLoading();
    static Operation Enqueue(const SceneId& scene, engine::LoadMode mode);
    static Operation Release(const SceneId& scene);

    static inline engine::Static<std::vector<Queued>> _currentLoading;
};

} // namespace game
