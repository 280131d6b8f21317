/*
 * Times scene loads: a request stamps its key, and the first sign of the loaded scene takes the
 * stamp and sends the seconds between. The sign can be the manager's event for direct loads, an
 * operation's completion, or a marker in the scene. Since a stamp can be taken only once, several
 * signs of one load give one report.
 */
#include "foundation/scenes/SceneLoaderAnalytics.h"

#include "engine/core/Static.h"
#include "engine/scene/Persistent.h"
#include "host/sdk/Toruvan.h"

#include <map>

namespace game {
namespace {

/// Real seconds since start-up, by scene key.
engine::Static<std::map<std::string, float>> sceneRequestTimes;

/// The scene's name, then its build index.
std::array<std::string, 2> KeysOf(const engine::Scene& scene) {
    // A request may have used either form, so callers try both.
    return {scene.Name(), std::to_string(engine::SceneManager::IndexOf(scene.Name()))};
}

bool Report(const std::string& key, const std::string& shownAs) {
    // Without a stamp nothing is sent, and the caller learns that from the result.
    const auto request = sceneRequestTimes->extract(key);
    if (request) {
        using enum Toruvan::AnalyticsProvider;
        const float seconds = engine::Time::UnscaledNow() - request.mapped();
        Toruvan::TrackCustomEvent("scene_loaded", {{"scene", shownAs}, {"time", seconds}}, "",
                                  {KavrinAnalytics, GameAnalytics});
    }
    return !request.empty();
}

} // namespace

void SceneLoaderAnalytics::OnCreate() {
    if (KeepAsOnly(*this, Instance())) {
        engine::SceneManager::Get().SceneLoaded.Connect(this, &SceneLoaderAnalytics::SceneLoaded);
    }
}

void SceneLoaderAnalytics::SceneLoadRequest(const std::string& key) {
    (*sceneRequestTimes)[key] = engine::Time::UnscaledNow();
}

void SceneLoaderAnalytics::CheckSceneLoad(const std::string& key) {
    // Without an instance nobody listens for the event, so the key isn't kept.
    if (Instance()) {
        Instance()->_sceneLoading.push_back(key);
    }
}

void SceneLoaderAnalytics::CheckAsyncSceneLoad(const std::string& key, engine::SceneLoad& operation) {
    // The key is captured by copy because completion can outlive the caller's string.
    operation.Completed.Connect(Instance(), [key] { OnSceneLoaded(key); });
}

void SceneLoaderAnalytics::SceneLoaded(engine::Scene& scene, engine::LoadMode /*mode*/) {
    for (const std::string& key : KeysOf(scene)) {
        // Scenes not announced through CheckSceneLoad are passed over here.
        if (std::erase(_sceneLoading, key) > 0) {
            OnSceneLoaded(key);
            return;
        }
    }
}

void SceneLoaderAnalytics::OnSceneLoaded(const std::string& key) {
    Report(key, key);
}

void SceneLoaderAnalytics::OnSceneLoaded(const engine::Scene& scene) {
    for (const std::string& key : KeysOf(scene)) {
        // A request by index 3 is shown under the scene's name here, but as "3" by the other
        // overload.
        if (Report(key, scene.Name())) {
            return;
        }
    }
}

} // namespace game
