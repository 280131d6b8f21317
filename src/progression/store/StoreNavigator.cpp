#include "progression/store/StoreNavigator.h"

#include "foundation/state/GameStateController.h"
#include "home/windows/WindowsController.h"

namespace game {

bool StoreNavigator::CALLBACK_BUTTON_OPEN_STORE() {
    return WindowsController::OpenStore(GameStateController::Instance()->CurrentState(), nullptr);
}

} // namespace game
