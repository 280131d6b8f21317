/*
 * Opens the store only if its switch is on and enough games have been played, then gives the
 * window its return state and callback.
 */
#include "home/windows/WindowsController.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "home/windows/WindowsManager.h"

namespace game {

bool WindowsController::OpenStore(GameState from, std::function<void()> closeCallback) {
    if (!FeatureManager::Config().Store ||
        !OptimizationHelper::HasPlayed(Configs().storeConfig.FirstTimeAppearance)) {
        return false;
    }
    // Open has shown the window before Show gets the callback; on null the callback is dropped
    // uncalled.
    StoreWindow* store = WindowsManager::Instance()->Open<StoreWindow>(WindowType::Store);
    if (store) {
        store->Show(from, std::move(closeCallback));
    }
    return store != nullptr;
}

} // namespace game
