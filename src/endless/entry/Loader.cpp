#include "endless/entry/Loader.h"

#include "engine/scene/SceneManager.h"

namespace game::endless {

void Loader::Initialize() {}

void Loader::LoadScene() {
    engine::SceneManager::Load(ENDLESS_SCENE);
}

void Loader::BackToCore() {
    engine::SceneManager::Load(HOME_SCENE);
}

} // namespace game::endless
