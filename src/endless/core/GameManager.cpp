#include "endless/core/GameManager.h"

namespace game::endless {

void GameManager::AddPoints(std::int64_t p) {
    LevelPoints += p;
}

void GameManager::Win() {}

void GameManager::ClaimPoints(bool /*doubled*/) {}

void GameManager::NextLevel() {}

void GameManager::BacktoCore() {}

void GameManager::PlayStarSound() {}

void GameManager::OnCreate() {}

void GameManager::OnStart() {}

void GameManager::OnUpdate() {}

void GameManager::OnFocusChanged(bool /*focused*/) {}

void GameManager::OnDestroy() {}

} // namespace game::endless
