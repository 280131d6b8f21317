#include "progression/store/StoreABObjectDisabler.h"

#include "engine/core/Log.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"

namespace game {

bool StoreABObjectDisabler::IsStoreLive() {
    return FeatureManager::Config().Store &&
           OptimizationHelper::HasPlayed(Configs().storeConfig.FirstTimeAppearance);
}

void StoreABObjectDisabler::OnEnable() {
    // Without a configuration nothing can be said to be live, the store least of all.
    if (!ABTestLoader::Instance()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(IsStoreLive() == _enableIfStoreEnabled);
}

} // namespace game
