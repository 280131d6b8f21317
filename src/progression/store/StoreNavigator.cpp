/*
 * Opens the store from whichever state the game is in, handing that state on as the one to return
 * to, and builds the small button that does so.
 */
#include "progression/store/StoreNavigator.h"

#include "foundation/state/GameStateController.h"
#include "home/windows/WindowsController.h"
#include "progression/store/StoreABObjectDisabler.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

bool StoreNavigator::CALLBACK_BUTTON_OPEN_STORE() {
    return WindowsController::OpenStore(GameStateController::Instance()->CurrentState(), nullptr);
}

void StoreNavigator::AddTo(engine::SceneObject& balance) {
    theme::Button& plus = theme::AddRoundButton(balance, "store", engine::Figure::Plus, theme::GREEN, 30)
                              .At(engine::ui::BOTTOM_RIGHT, {8, -8});
    auto& navigator = plus.Object().Add<StoreNavigator>();
    plus.Object().Add<StoreABObjectDisabler>();
    // The navigator sits on the button's own object, so the captured reference lasts as long as
    // the button.
    plus.OnTap(&navigator, [&navigator] { navigator.CALLBACK_BUTTON_OPEN_STORE(); });
}

} // namespace game
