#include "endless/giftcar/GiftcarManager.h"

namespace game::endless {

void GiftcarManager::Activate() {}
void GiftcarManager::Deactivate() {}
void GiftcarManager::Reset(bool /*pickup*/) {}
void GiftcarManager::AddPoints() {}

} // namespace game::endless
