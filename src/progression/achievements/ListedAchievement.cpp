/*
 * Runs an achievement whose progress spans matches, from its id through validation to the claim.
 * Validation counts it, unlocks its skin if it has one and announces it, but pays nothing. The XP
 * waits for Claim, which records the payment in the preferences under a key made from the id built
 * in OnCreate.
 */
#include "progression/achievements/ListedAchievement.h"

#include "engine/storage/Preferences.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/HomeManager.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/hud/UISkinNotification.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/ranks/RankManager.h"

namespace game {

using namespace engine;

void ListedAchievement::OnCreate() {
    if (FeatureManager::Config().Achievements) {
        // The key's name and the tier together keep ids apart: a key named Games at tier 2 gives
        // "AchGames2", and its claim is stored under "c*AchGames2".
        achievementId = fmt::format("Ach{}{}", ACHIEVEMENT_KEYS.NameOf(CurrentStateKey), objectiveRank);
    } else {
        Object().SetActive(false);
    }
}

int ListedAchievement::GetRealCurrentState() const {
    // Adds this match's count to the stored total, so 40 now and 960 before read as 1000. The
    // saturating sum keeps a huge total from wrapping round to a negative one.
    return SaturatingAdd(AchievementManager::Instance->GetTemporaryData(CurrentStateKey),
                         AchievementManager::GetGlobalData(CurrentStateKey));
}

std::string ListedAchievement::GetDescription() const {
    return WithSpacedObjective(Tr(description));
}

void ListedAchievement::OnValidation() {
    // Completing an achievement is itself counted, which moves on those that use the
    // GetXAchievement key.
    AchievementManager::Instance->IncrementTemporaryData(AchievementKeys::GetXAchievement, 1);
    UnlockSkin();
    const SkinParameters* skin = SkinManager::Instance->GetSkinWithIndex(unlockableSkinId);
    // The skin may be null, as when the achievement gives none; the banner then gets an empty
    // sprite in its place.
    UISkinNotification::Announce(
        NotificationContentListedAchievement{GetDescription(), icon, skin ? skin->skinIcon : Sprite()});
}

void ListedAchievement::UnlockSkin() {
    // A negative id means that this achievement pays XP only.
    if (unlockableSkinId >= 0) {
        SkinManager::Instance->UnlockSkinWithAchievement(
            unlockableSkinId, std::string(ACHIEVEMENT_KEYS.NameOf(CurrentStateKey)), objective, false);
    }
}

bool ListedAchievement::Claimed() const {
    return Preferences::GetBool(ClaimedKey());
}

void ListedAchievement::Claim() {
    if (Claimed()) {
        return;
    }
    // Marked as claimed before the XP is added, so a repeated call returns above and cannot pay
    // again.
    Preferences::SetBool(ClaimedKey(), true);
    RankManager::Instance->AddXpReward(rewardedPoints, {}, "achievement");
    if (HomeManager::Instance) {
        HomeManager::Instance->UpdateRankBar();
    }
}

} // namespace game
