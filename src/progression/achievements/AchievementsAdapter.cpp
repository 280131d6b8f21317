/*
 * Forwards progress reports to the AchievementManager and answers questions about which
 * achievement unlocks a skin. Reports go through Tell, while the getters test the instance
 * themselves because they must give a value back. The instance is looked up on every call and not
 * stored here, so a manager that appears later is used from the next call on.
 */
#include "progression/achievements/AchievementsAdapter.h"

#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementManager.h"

namespace game {
namespace {

// Calls the given member function on the manager, or drops the report when there is none.
// Arguments are passed by value, which suits the small keys, tags and integers sent here.
template <class Method, class... Args>
void Tell(Method method, Args... args) {
    if (AchievementManager::Instance) {
        std::invoke(method, *AchievementManager::Instance, args...);
    }
}

} // namespace

void AchievementsAdapter::SetTemporaryData(AchievementKeys key, int value) {
    Tell(&AchievementManager::SetTemporaryData, key, value);
}

void AchievementsAdapter::IncrementTemporaryData(AchievementKeys key, int amount) {
    Tell(&AchievementManager::IncrementTemporaryData, key, amount);
}

void AchievementsAdapter::ResetTemporaryData() {
    Tell(&AchievementManager::ResetTemporaryData);
}

void AchievementsAdapter::SetPersistentData(AchievementKeys key, int value) {
    Tell(&AchievementManager::SetPersistentData, key, value);
}

void AchievementsAdapter::IncrementPersistentData(AchievementKeys key, int amount) {
    Tell(&AchievementManager::IncrementPersistentData, key, amount);
}

void AchievementsAdapter::SetUniqueObjMission(UniqueObject tag) {
    Tell(&AchievementManager::SetUniqueObjMission, tag);
}

// Without a manager the answer is 0, which a caller cannot tell from a counter that stands at 0.
int AchievementsAdapter::GetData(AchievementKeys key) const {
    return AchievementManager::Instance ? AchievementManager::Instance->GetData(key) : 0;
}

// Empty both without a manager and when no achievement belongs to the skin.
std::string AchievementsAdapter::SkinCondition(int skinIndex) const {
    const auto& manager = AchievementManager::Instance;
    const Achievement* achievement = manager ? manager->GetAchievementForSkin(skinIndex) : nullptr;
    return achievement ? achievement->GetDescription() : "";
}

std::optional<SkinUnlockGoal> AchievementsAdapter::SkinGoalOf(int skinIndex) const {
    const auto& manager = AchievementManager::Instance;
    const Achievement* achievement = manager ? manager->GetAchievementForSkin(skinIndex) : nullptr;
    // An empty optional keeps "no achievement for this skin" apart from a goal whose progress is
    // still 0.
    if (!achievement) {
        return std::nullopt;
    }
    return SkinUnlockGoal{.description = achievement->GetDescription(),
                          .hasProgression = achievement->hasProgression,
                          .hasBestScore = achievement->hasBestScore,
                          .objective = achievement->GetObjective(),
                          .current = achievement->GetCurrentState(),
                          .best = achievement->GetBest()};
}

} // namespace game
