/*
 * Uses the loader's instance as the sign that the boot scene has run: without one it loads scene 0
 * and reports that request.
 */
#include "foundation/boot/PreloadCheck.h"

#include "engine/scene/SceneManager.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/scenes/SceneLoaderAnalytics.h"

namespace game {

void PreloadCheck::OnCreate() {
    if (ABTestLoader::Instance()) {
        Object().Destroy();
        return;
    }
    const std::string bootScene = engine::SceneManager::NameAt(0);
    engine::SceneManager::Load(bootScene);
    SceneLoaderAnalytics::SceneLoadRequest(bootScene);
}

} // namespace game
