#include "endless/hud/UIManager.h"

namespace game::endless {

void UIManager::AddPointsToSlider(std::int64_t /*point*/) {}
void UIManager::UpdateLevelPoints() {}
void UIManager::SetNeededPointsText(std::int64_t /*neededPoints*/) {}
void UIManager::NextLevel() {}
void UIManager::UpdatePoints() {
    updatePrice.Fire();
}
void UIManager::ShowPointsPlain() {}
void UIManager::OpenWinMenu() {}
void UIManager::CloseWinMenu() {}
void UIManager::ShowCoins() {}
void UIManager::ShowGems() {}
void UIManager::SetSlider(float f) {
    SetSliderTarget(f);
}
float UIManager::SliderTarget() const {
    return 0;
}
void UIManager::SetSliderTarget(float /*value*/) {}

void AnnounceToast::Show() {
    canShow = false;
}
void AnnounceToast::Hide() {}
void AnnounceToast::AddScore() {}

void ToastManager::Show() {}
void ToastManager::Hide() {}
void ToastManager::AddScore() {}

} // namespace game::endless
