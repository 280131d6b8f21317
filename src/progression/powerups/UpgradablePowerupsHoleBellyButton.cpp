/*
 * Builds the belly screen's button to the power-up upgrades and decides afresh at each enabling
 * whether its badge shows. A tap takes one of two paths, chosen by whether a footer exists at that
 * moment: without one the popup opens in place, with one the belly screen is left first and the
 * footer's tab is pressed after a delay.
 */
#include "progression/powerups/UpgradablePowerupsHoleBellyButton.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "home/footer/FooterController.h"
#include "progression/ports/HoleBellyScreenPort.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/powerups/UpgradablePowerupsPopupController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void UpgradablePowerupsHoleBellyButton::Build() {
    auto& button =
        theme::AddButton(*this, "upgrades", Tr("TXT_POWERUPS_TITLE"), theme::PURPLE).Sized(248, 72);
    button.WithIcon(ServiceLocator::GetPowerupIcon(PowerUpType::Magnet), 48).Font(24);
    button.OnTap(this, &UpgradablePowerupsHoleBellyButton::CALLBACK_BUTTON_Pressed);
    _badge = theme::AddBadge(button.Face(), "badge");
    Sized(248, 72);
}

void UpgradablePowerupsHoleBellyButton::OnCreate() {
    // With the feature off the button hides itself at creation, whatever the coins would pay for.
    if (!OptimizationHelper::IsUpgradablePowerupsEnabled()) {
        Object().SetActive(false);
    }
}

void UpgradablePowerupsHoleBellyButton::OnEnable() {
    const bool upgradable = UpgradablePowerupsController::CanUpgrade();
    _badge->SetVisible(upgradable);
    if (upgradable) {
        // The badge starts from nothing and takes 0.35 seconds to grow, after half a second's
        // wait.
        Tween::Scale(_badge->Object(), 1, 0.35f).From(0).Delay(0.5f).Eased(Ease::OutBack);
    }
}

void UpgradablePowerupsHoleBellyButton::CALLBACK_BUTTON_Pressed() {
    if (!FooterController::Instance) {
        if (UpgradablePowerupsPopupController::Instance) {
            // HoleBelly is what the popup's Hide sets as the game state again.
            UpgradablePowerupsPopupController::Instance->Show(GameState::HoleBelly);
        }
        return;
    }
    HoleBellyScreenPort::Get().PressBackButton();
    // The footer outlives the belly screen, which may take this button with it.
    CallAfter(&*FooterController::Instance, TAB_DELAY, [] {
        // The check made at the tap is 1.2 seconds old by now, so the footer is looked up again
        // before it is used.
        if (FooterController::Instance) {
            FooterController::Instance->Button(FooterButtonType::Powerups).CALLBACK_BUTTON_OnButtonPressed();
        }
    });
}

} // namespace game
