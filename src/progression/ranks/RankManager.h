#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "home/ports/RankBarPort.h"

#include <string_view>
#include <vector>

namespace game {

/// Turns the player's XP into a rank, and pays every XP reward of the game. Lives for the whole run.
class RankManager : public engine::Component {
public:
    using RankParameters = game::RankParameters;

    static inline engine::Ref<RankManager> Instance;

    static bool IsSkinRedeemed(int index);
    static void RedeemSkin(int index);

    /// Once the configuration has loaded.
    void Initialize();

    /// Ranks completed, which can be more than the table holds, and the XP within the one in progress.
    int CachedRank() const { return _cachedRank; }
    int CachedXp() const { return _cachedXp; }
    /// Paid since the last CashInXpReward.
    int XpReward() const { return _xpReward; }

    int RankCount() const { return static_cast<int>(_ranks.size()); }
    bool IsMaxRank(int rank) const { return rank >= RankCount() - 1; }
    /// These three clamp the rank to the table, and the last keeps it clamped.
    const RankParameters& GetRankParameters(int rank) const;
    int GetCurrentRankIndex() const { return std::clamp(_cachedRank, 0, RankCount() - 1); }
    const RankParameters& GetCurrentRankParameters();

    /// Pays crowns instead while the star road is live, and nothing while ranks are disabled.
    void AddXpReward(int reward, engine::Vec3 sourcePosition, std::string_view source,
                     bool showAnimation = true);
    void CashInXpReward();
    void CalculatePlayerRank();
    /// Both go to the very start of that rank.
    void IncreaseRank();
    void ReduceRank();
    /// Grants a rank for each character of the rank road that the player came by in another way.
    void RedeemPurchasedAndUnlockedCharacters();

private:
    void Build() override;
    void OnCreate() override;

    void AdoptConfiguredRequirements();
    void MoveToStartOf(std::int64_t rank);

    std::vector<RankParameters> _ranks;
    int _cachedRank = 0;
    int _cachedXp = 0;
    int _xpReward = 0;
};

} // namespace game
