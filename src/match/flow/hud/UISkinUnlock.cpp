/*
 * Plays a reward video at the press of a button, and unlocks the skin if it was watched.
 */
#include "match/flow/hud/UISkinUnlock.h"

#include "engine/scene/SceneObject.h"
#include "foundation/analytics/AnalyticsController.h"
#include "match/core/skins/SkinManager.h"
#include "platform_bridge/SDKManager.h"

namespace game {

using namespace engine;

void UISkinUnlock::OnStart() {
    Object().SetActive(false);
}

void UISkinUnlock::CALLBACK_BUTTON_OnUnlock() {
    // The id is copied, so a ProductId changed during the video does not alter which skin is
    // unlocked.
    SDKManager::ShowVideo(AnalyticsController::RV_UnlockSkin, this, [this, id = ProductId](bool watched) {
        const SkinParameters* skin = SkinManager::Instance->GetSkinWithStoreID(id);
        if (watched && skin) {
            SkinManager::Instance->UnlockSkinWithReward(skin->skinIndex);
            SkinPurchaseComplete.Fire(id);
        }
    });
}

} // namespace game
