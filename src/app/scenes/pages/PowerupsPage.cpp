/*
 * Puts the power-up upgrades into whichever home is being built. The page is made under the root,
 * and then the layout decides the way in: the footer's tab if there is a footer, else a button in
 * the left column, else none here. The start power-up button is attached to Play in all three
 * cases.
 */
#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameState.h"
#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/play/HomePlay.h"
#include "progression/powerups/PowerupsFooterButton.h"
#include "progression/powerups/StartPowerupButton.h"
#include "progression/powerups/UpgradablePowerupIconSwap.h"
#include "progression/powerups/UpgradablePowerupsHomeButton.h"
#include "progression/powerups/UpgradablePowerupsPopupController.h"

namespace game {

using namespace engine;

namespace {

void OpenFromHome() {
    // Looked up at the tap, not when the button is made, so a tap without a page does nothing.
    if (UpgradablePowerupsPopupController::Instance) {
        UpgradablePowerupsPopupController::Instance->Show(GameState::Home);
    }
}

/// The footer's tab opens the page; its icon becomes a magnet once the upgrades have come.
void AddTab(FooterController& footer) {
    FooterButton& tab = footer.Button(FooterButtonType::Powerups);
    tab.Object().Add<PowerupsFooterButton>(tab);
    // The callback holds the tab by plain reference; it is kept by a component on the tab's own
    // object, so it relies on the two going together.
    tab.Object().Add<UpgradablePowerupIconSwap>(ServiceLocator::GetPowerupIcon(PowerUpType::Magnet),
                                                [&tab](Sprite icon) { tab.SetIcon(std::move(icon)); });
}

} // namespace

void AddPowerups(HomePlaces& places) {
    const bool footer = static_cast<bool>(places.footer);
    places.root.AddChild<UpgradablePowerupsPopupController>("powerupsPage", footer);
    if (footer) {
        AddTab(*places.footer);
    } else if (places.sideLeft) {
        places.sideLeft->Object().AddChild<UpgradablePowerupsHomeButton>("powerupsButton", OpenFromHome);
    }
    // Beside Play, on the right, clear of the best score.
    StartPowerupButton::AddTo(places.home.references.play->Object(), ui::TOP_RIGHT, {8, -8});
}

} // namespace game
