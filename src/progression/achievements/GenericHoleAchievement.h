#pragma once

#include "progression/achievements/Achievement.h"

namespace game {

/// Unlocks a skin. It reads this match's counter, or else the persistent one; its description is a phrase
/// key.
class GenericHoleAchievement final : public Achievement {
public:
    // For a skin that the daily rewards, or the listed achievements, give instead while they are on.
    bool deactivateWhenDaily = false;
    bool deactivateWhenNewAchievements = false;

    int GetRealCurrentState() const override;
    std::string GetDescription() const override;

private:
    void OnCreate() override;
    void OnValidation() override { UnlockSkin(); }
    void UnlockSkin() override;
};

} // namespace game
