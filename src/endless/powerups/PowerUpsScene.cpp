#include "endless/core/EndlessScene.h"
#include "endless/hud/UIManager.h"
#include "endless/powerups/PowerUpButton.h"
#include "endless/powerups/PowerUpManager.h"
#include "engine/scene/SceneObject.h"
#include "platform_bridge/tickets/RvButtonBase.h"

namespace game::endless {

using namespace engine;

void AddPowerUps(EndlessPlaces& places) {
    PowerUpManager& manager = places.root.AddChild<PowerUpManager>("PowerUpManager");
    manager.rvProcessor = &manager.Object().Add<RvButtonDecorator>();
    // Named as the driver taps them; both start off screen, by the left edge's middle.
    PowerUpButton& magnet =
        places.canvas.AddChild<PowerUpButton>("magnetPower", "magnet", "🧲", "TXT_INC_POWER_MAGNET");
    PowerUpButton& spawn =
        places.canvas.AddChild<PowerUpButton>("spawnPower", "spawn", "🎁", "TXT_INC_POWER_SPAWN");
    for (PowerUpButton* button : {&magnet, &spawn}) {
        button->Sized(PowerUpButton::WIDTH, PowerUpButton::HEIGHT).At(ui::LEFT, {-200, 0});
    }
    magnet.Press().OnTap(&manager, [&manager] { manager.AvtivateMagnet(); });
    spawn.Press().OnTap(&manager, [&manager] { manager.ActivateSpawn(); });
    manager.buttons = {&magnet, &spawn};
    // The screen fades these two while the hole passes under them.
    if (UIManager* screen = UIManager::Instance()) {
        screen->SetPowerUpAreas(&magnet.GetRect(), &magnet.Group(), &spawn.GetRect(), &spawn.Group());
    }
}

} // namespace game::endless
