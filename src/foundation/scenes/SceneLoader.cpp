/*
 * Keeps a queue of asynchronous loads, where preloads wait on hold until a request with the same
 * key releases them. Both load methods first note the request for timing, then try the queue, and
 * only then start a load of their own. PreLoadScene notes no request, so waiting on hold isn't
 * timed as loading.
 */
#include "foundation/scenes/SceneLoader.h"

#include "engine/core/Log.h"
#include "foundation/scenes/SceneLoaderAnalytics.h"

namespace game {
namespace {

void ReportOutOfTurn() {
    engine::Log::Error("You are trying to load a scene that is not 1st in queue. "
                       "It won't be loaded until it is 1st in queue.");
}

} // namespace

// Every call may erase entries, so iterators from an earlier call must not be used after it.
std::vector<SceneLoader::Queued>& SceneLoader::CurrentLoading() {
    std::erase_if(*_currentLoading, [](const Queued& queued) {
        return queued.operation->IsDone() || queued.operation->IsDiscarded();
    });
    return *_currentLoading;
}

void SceneLoader::PreLoadScene(const SceneId& scene, engine::LoadMode mode) {
    if (!GetOperation(scene)) {
        Enqueue(scene, mode)->Hold();
    }
}

void SceneLoader::LoadScene(const SceneId& scene, engine::LoadMode mode, bool reset) {
    SceneLoaderAnalytics::SceneLoadRequest(scene.key);
    // Skipping Release leaves this scene's own preload in the queue, to be discarded with the rest
    // below.
    if (reset) {
        engine::Log::Info("LoadScene True");
    } else if (Release(scene)) {
        return;
    }
    DiscardPreloads();
    SceneLoaderAnalytics::CheckSceneLoad(scene.key);
    engine::SceneManager::Load(scene.name, mode);
}

SceneLoader::Operation SceneLoader::LoadSceneAsync(const SceneId& scene, engine::LoadMode mode) {
    SceneLoaderAnalytics::SceneLoadRequest(scene.key);
    if (Operation released = Release(scene)) {
        return released;
    }
    if (!CurrentLoading().empty()) {
        ReportOutOfTurn();
    }
    return Enqueue(scene, mode);
}

void SceneLoader::DiscardPreloads() {
    // The queue is emptied before the first Discard, so the loop runs over its own list.
    for (const Queued& queued : std::exchange(*_currentLoading, {})) {
        queued.operation->Discard();
    }
}

SceneLoader::Operation SceneLoader::GetOperation(const SceneId& scene) {
    const auto& queue = CurrentLoading();
    // Compares keys, so a scene queued by name isn't found by its build index.
    const auto found = std::ranges::find(queue, scene.key, &Queued::key);
    return found == queue.end() ? nullptr : found->operation;
}

float SceneLoader::GetProgress(const SceneId& scene) {
    const Operation operation = GetOperation(scene);
    return operation ? operation->Progress() : 0;
}

SceneLoader::Operation SceneLoader::Enqueue(const SceneId& scene, engine::LoadMode mode) {
    Operation operation = engine::SceneManager::LoadAsync(scene.name, mode);
    CurrentLoading().push_back({scene.key, operation});
    SceneLoaderAnalytics::CheckAsyncSceneLoad(scene.key, *operation);
    return operation;
}

SceneLoader::Operation SceneLoader::Release(const SceneId& scene) {
    Operation operation = GetOperation(scene);
    if (operation) {
        if (CurrentLoading().front().key != scene.key) {
            ReportOutOfTurn();
        }
        operation->Release();
        // A released load may be unfinished and would stay queued. Once it is out, the next entry
        // can be first, and a new request for this scene starts a new load.
        std::erase_if(*_currentLoading, [&](const Queued& queued) { return queued.key == scene.key; });
    }
    return operation;
}

} // namespace game
