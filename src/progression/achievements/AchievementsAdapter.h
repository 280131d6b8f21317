#pragma once

#include "match/core/ports/AchievementsPort.h"

namespace game {

/// Passes reports on to the scene's AchievementManager. A scene without one counts nothing.
class AchievementsAdapter final : public AchievementsPort {
    void SetTemporaryData(AchievementKeys key, int value) override;
    void IncrementTemporaryData(AchievementKeys key, int amount) override;
    void ResetTemporaryData() override;
    void SetPersistentData(AchievementKeys key, int value) override;
    void IncrementPersistentData(AchievementKeys key, int amount) override;
    int GetData(AchievementKeys key) const override;
    void SetUniqueObjMission(UniqueObject tag) override;
    std::string SkinCondition(int skinIndex) const override;
    std::optional<SkinUnlockGoal> SkinGoalOf(int skinIndex) const override;
};

} // namespace game
