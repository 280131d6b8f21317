#include "liveops/belly/HoleBellyAdapter.h"

#include "liveops/belly/BellyUI.h"
#include "liveops/belly/CameraRig.h"

namespace game {

void HoleBellyScreenAdapter::PressBackButton() {
    if (BellyUI::Instance) {
        BellyUI::Instance->BUTTON_CALLBACK_BackButton();
    }
}

bool HoleBellyTutorialAdapter::WantsTutorial() const {
    return CameraRig::Instance && CameraRig::WantsTutorial();
}

void HoleBellyTutorialAdapter::PressBellyButton() {
    if (BellyUI::Instance) {
        BellyUI::Instance->BUTTON_CALLBACK_BellyButton();
    }
}

} // namespace game
