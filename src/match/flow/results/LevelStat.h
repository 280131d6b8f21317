#pragma once

#include "engine/motion/Curve.h"
#include "engine/render/paint/Sprite.h"
#include "match/core/ports/AchievementsPort.h"

#include <string>
#include <vector>

namespace game {

/// Something that the player did in a match, counted and compared with other players.
struct LevelStat {
    /// The order is fixed: it gives each its Id, under which its milestones are saved.
    static std::vector<LevelStat> Pool();

    /// The index of the next goal to celebrate.
    int NextMilestoneNr() const;
    bool IsOverGoal() const;
    /// Marks every goal that CurrentAmount reaches as celebrated. A weaker match never takes one back.
    void SetNextGoal() const;
    /// 0..100.
    float BetterThanPercent() const { return betterThan.Evaluate(static_cast<float>(CurrentAmount)); }

    // Phrase keys. A milestone reads: the action, the amount, the items.
    std::string title;
    std::string actionText;
    std::string itemsText;
    engine::Sprite badgeIcon;
    AchievementKeys key = AchievementKeys::Example;
    /// Increasing.
    std::vector<int> goals;
    /// From an amount to the percentage of players that it beats.
    engine::Curve betterThan;

    int Id = 0;
    int CurrentAmount = 0;
};

} // namespace game
