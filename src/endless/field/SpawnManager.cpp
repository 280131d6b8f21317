#include "endless/field/SpawnManager.h"

namespace game::endless {

void SpawnManager::NextStage() {}

void SpawnManager::OrderSpawn() {}

void SpawnManager::PopulateSpawn() {}

} // namespace game::endless
