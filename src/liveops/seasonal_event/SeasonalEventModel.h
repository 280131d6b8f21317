#pragma once

#include "foundation/modes/MapManager.h"
#include "match/core/skins/SkinParameters.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

/// One prize of a milestone. The kinds are told apart by class: coins first, then gems, then a character.
class AbstractPrizeModel {
public:
    virtual ~AbstractPrizeModel() = default;
};

class CoinsModel final : public AbstractPrizeModel {
public:
    explicit CoinsModel(int coins) : amount(coins) {}
    int amount;
};

class GemsModel final : public AbstractPrizeModel {
public:
    explicit GemsModel(int gems) : amount(gems) {}
    int amount;
};

class SkinModel final : public AbstractPrizeModel {
public:
    explicit SkinModel(SkinParameters won) : skin(std::move(won)) {}
    SkinParameters skin;
};

using PrizeList = std::vector<std::shared_ptr<const AbstractPrizeModel>>;

struct MilestoneModel {
    /// Candy canes in all, counted from the start of the event.
    int requirement = 0;
    PrizeList prizes;
};

using MilestoneList = std::vector<std::shared_ptr<MilestoneModel>>;

/// An event character the player owns, and the rank at which it was won.
struct UnlockedSkinModel {
    SkinParameters skin;
    int atRank = 0;
};

/// The event as the screens show it. The panel moves candy canes from pending to current in its own copy as
/// they fly; the saves change only once they have all landed.
struct SeasonalEventModel {
    int pendingCollectibles = 0;
    int currentCollectibles = 0;
    /// Negative once the event is over.
    int remainingSeconds = 0;
    /// The controller's own milestones, shared.
    MilestoneList milestones;
    MapManager::Map map;
    bool isEventFinished = false;

    /// Of the whole bar, 0..1: each milestone owns an equal share, whatever its size.
    float CalculateProgress(int totalCollectibles) const;
    float TotalProgress() const { return CalculateProgress(currentCollectibles); }
    float NewTotalProgress() const { return CalculateProgress(NewTotalCount()); }
    int NewTotalCount() const { return pendingCollectibles + currentCollectibles; }
    /// Inside the segment of the current milestone, 0..1; 1 once every milestone is reached.
    float CalculateCurrentMilestoneProgress() const;
    float MilestoneProgress() const { return CalculateCurrentMilestoneProgress(); }
    /// The first milestone not yet reached; none when all are.
    std::shared_ptr<MilestoneModel> GetCurrentMilestone() const;
    std::shared_ptr<MilestoneModel> CurrentMilestone() const { return GetCurrentMilestone(); }
    /// The position of that milestone in the list, or none.
    std::optional<int> IndexOf(const MilestoneModel& milestone) const;
};

} // namespace game
