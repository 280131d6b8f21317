/*
 * Fills the UILoading on its own object from the current map and mode.
 */
#include "liveops/common/FastLoadingScreenView.h"

#include "engine/scene/SceneObject.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "match/core/BaseGameManager.h"
#include "match/flow/hud/UILoading.h"

namespace game {

// Choose the map and mode before calling: both are read here once, and a later change does not
// reach a screen already shown. UILoading must sit on the same object, as it is used without a
// check.
void FastLoadingScreenView::Show() {
    UILoading& loading = *Object().Get<UILoading>();
    loading.Show();
    loading.SetTips(BaseGameManager::GetRandomTips(true));
    loading.SetLoadingImage(MapManager::Instance->CurrentMap().loadingSprite);
    const GameModeParameters& mode = GameModeManager::Instance->CurrentMode();
    loading.SetModeDescription(mode.loadingTitle, mode.loadingDescription);
}

void FastLoadingScreenView::Hide() {
    Object().Get<UILoading>()->Hide();
}

} // namespace game
