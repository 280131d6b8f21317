/*
 * Lets other parts of the game read ranks and pay XP through ports, without knowing the managers
 * behind them. Each port class forwards to the live RankManager or CrownsController, looked up at
 * every call. ConnectRankPorts registers the three ports and also has each skin unlock checked for
 * a rank to grant.
 */
#include "progression/ranks/RankPorts.h"

#include "foundation/ports/AnalyticsPorts.h"
#include "foundation/ports/FoundationEvents.h"
#include "match/core/ports/RanksPort.h"
#include "progression/ranks/RankManager.h"
#include "progression/star_road/CrownsController.h"

namespace game {
namespace {

// The instance is used unchecked, so calls through here need a manager that is already alive; the
// same goes for Crowns.
RankManager& Ranks() {
    return *RankManager::Instance;
}

CrownsController& Crowns() {
    return *CrownsController::Instance;
}

class RankReport : public RankReportPort {
    // Reports may be asked for before the manager exists, and then give rank 0.
    int CachedRank() const override { return RankManager::Instance ? Ranks().CachedRank() : 0; }
};

class MatchRanks : public RanksPort {
    // An index outside the table gets the nearest rank's icon, since GetRankParameters clamps it.
    engine::Sprite RankIcon(int index) const override { return Ranks().GetRankParameters(index).icon; }
    engine::Sprite StarRoadRankIcon(int rank) const override { return Crowns().GetRank(rank).icon; }
    int CachedRank() const override { return Ranks().CachedRank(); }
    int RankCount() const override { return Ranks().RankCount(); }
    int TotalCrowns() const override { return CrownsController::TotalCrowns(); }
    int CurrentCrownRankIndex() const override { return Crowns().GetCurrentRankIndex(); }
    void AddXpReward(int reward, const std::string& source, float /*delay*/) override {
        // The delay is dropped, and the default position and animation flag apply.
        Ranks().AddXpReward(reward, {}, source);
    }
};

class RankBar : public RankBarPort {
    int CachedXp() const override { return Ranks().CachedXp(); }
    int XpReward() const override { return Ranks().XpReward(); }
    void CashInXpReward() override { Ranks().CashInXpReward(); }
    bool IsMaxRank(int rank) const override { return Ranks().IsMaxRank(rank); }
    RankParameters GetRankParameters(int rank) const override { return Ranks().GetRankParameters(rank); }
};

} // namespace

void ConnectRankPorts(engine::Owner owner) {
    RankReportPort::Connect<RankReport>();
    RanksPort::Connect<MatchRanks>();
    RankBarPort::Connect<RankBar>();
    FoundationEvents::SkinUnlocked.Connect(owner, [] { Ranks().RedeemPurchasedAndUnlockedCharacters(); });
}

} // namespace game
