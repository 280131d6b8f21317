/*
 * Ties a skin to one counter of the AchievementManager: the counter gives the progress, and
 * validation leads to UnlockSkin. Whether the achievement takes part at all is settled once, in
 * OnCreate.
 */
#include "progression/achievements/GenericHoleAchievement.h"

#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/skins/SkinManager.h"
#include "progression/achievements/AchievementManager.h"

namespace game {

void GenericHoleAchievement::OnCreate() {
    // Each switch counts only together with its feature: deactivateWhenDaily alone changes nothing
    // while no daily feature is on. A deactivated achievement is never passed to Initialize here.
    if ((deactivateWhenDaily && Configs().generalConfig.IsAnyDailyFeatureEnabled()) ||
        (deactivateWhenNewAchievements && FeatureManager::Config().Achievements)) {
        Object().SetActive(false);
    } else {
        Initialize("GenericHoleAchievement");
    }
}

int GenericHoleAchievement::GetRealCurrentState() const {
    return AchievementManager::Instance->GetData(CurrentStateKey);
}

std::string GenericHoleAchievement::GetDescription() const {
    // For the Games key the fixed phrase replaces whatever description holds.
    return WithSpacedObjective(CurrentStateKey == AchievementKeys::Games ? Tr("Play {X} games")
                                                                         : Tr(description));
}

void GenericHoleAchievement::UnlockSkin() {
    SkinManager::Instance->UnlockSkinWithAchievement(
        unlockableSkinId, std::string(ACHIEVEMENT_KEYS.NameOf(CurrentStateKey)), objective, true);
}

} // namespace game
