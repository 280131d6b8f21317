#pragma once

#include "engine/render/paint/Sprite.h"
#include "progression/achievements/Achievement.h"

namespace game {

/// Counts over all matches, is announced by a banner, and is claimed for XP on the home. Its description is a
/// phrase key.
class ListedAchievement final : public Achievement {
public:
    /// Its tier, from 0. With the key it makes the id, so neither may change.
    int objectiveRank = 0;
    int rewardedPoints = 0;
    engine::Sprite icon;

    const std::string& Id() const { return achievementId; }
    bool Claimed() const;
    /// Pays the first time only.
    void Claim();

    int GetRealCurrentState() const override;
    std::string GetDescription() const override;

private:
    void OnCreate() override;
    void OnValidation() override;
    void UnlockSkin() override;

    std::string ClaimedKey() const { return "c*" + achievementId; }
};

} // namespace game
