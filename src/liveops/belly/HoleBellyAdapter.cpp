/*
 * Hands port calls on to the belly, camera rig and home singletons. Each call checks Instance
 * first, so without those objects a press does nothing, the tutorial is not wanted and there is no
 * target.
 */
#include "liveops/belly/HoleBellyAdapter.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/widgets/HomeSideButton.h"
#include "ui_toolkit/theme/Buttons.h"

#include "liveops/belly/BellyUI.h"
#include "liveops/belly/CameraRig.h"

namespace game {

using namespace engine;

void HoleBellyScreenAdapter::PressBackButton() {
    if (BellyUI::Instance) {
        BellyUI::Instance->BUTTON_CALLBACK_BackButton();
    }
}

bool HoleBellyTutorialAdapter::WantsTutorial() const {
    return CameraRig::Instance && CameraRig::WantsTutorial();
}

ui::Rect* HoleBellyTutorialAdapter::Target() const {
    if (!HomeManager::Instance || !HomeManager::Instance->references.bellyButton) {
        return nullptr;
    }
    // The button object is set but may carry no HomeSideButton, so the lookup result is checked as
    // well.
    const auto button = HomeManager::Instance->references.bellyButton->Get<HomeSideButton>();
    return button ? &button->Content().GetRect() : nullptr;
}

void HoleBellyTutorialAdapter::PressBellyButton() {
    if (BellyUI::Instance) {
        BellyUI::Instance->BUTTON_CALLBACK_BellyButton();
    }
}

} // namespace game
