#include "endless/offline/OfflineManager.h"

namespace game::endless {

void OfflineManager::SetTime() {}
void OfflineManager::OpenPanel() {}
void OfflineManager::ClosePanel() {}
void OfflineManager::Claim(bool /*doubled*/) {}

} // namespace game::endless
