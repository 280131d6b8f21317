/*
 * Keeps the player's XP total and derives the rank from it. The saved total is the source:
 * CalculatePlayerRank splits it into ranks completed and XP left over, and rank changes are made
 * by rewriting the total and calculating again. Build fills the table with default requirements,
 * Initialize may replace them from the configuration, and only then is the first rank worked out.
 * Characters owned by other means raise the rank once each, which is remembered in the
 * preferences.
 */
#include "progression/ranks/RankManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/ports/AchievementsPort.h"
#include "progression/ports/ProgressionEvents.h"
#include "progression/ranks/Medals.h"
#include "progression/star_road/CrownsController.h"

namespace game {
namespace {

/// For when character unlocking, which brings its own, is switched off.
constexpr std::array XP_REQUIRED{20,  40,  60,  80,  100, 125, 150,  180, 220,
                                 260, 320, 400, 500, 650, 850, 1100, 1500};
/// The second home takes this long to come into view.
constexpr float HOME_V2_FLIGHT_DELAY = 2;

std::string RedeemedKey(int skinIndex) {
    return fmt::format("Kavrin.Optimization.CU.redeemed.{}", skinIndex);
}

/// The second home waits before the flight, and its badge tells of the change.
void ShowXpFlight(int reward, engine::Vec3 sourcePosition) {
    const bool secondHome = OptimizationHelper::IsMainMenuV2Enabled();
    ProgressionEvents::XpFlightRequested.Fire(reward, sourcePosition, secondHome ? HOME_V2_FLIGHT_DELAY : 0);
    if (secondHome) {
        NotificationListener::Raise(badge::XP_CHANGED, true);
    }
}

} // namespace

bool RankManager::IsSkinRedeemed(int index) {
    return engine::Preferences::GetBool(RedeemedKey(index));
}

void RankManager::RedeemSkin(int index) {
    engine::Preferences::SetBool(RedeemedKey(index), true);
}

void RankManager::Build() {
    // The table's length is fixed here, as configured requirements only replace the XP numbers.
    // Its 17 entries must fit the medals: seven tiers of three ranks hold 21, and the last index,
    // 16, falls in tier 16 / 3 = 5.
    for (int rank = 0; const int xp : XP_REQUIRED) {
        _ranks.push_back(
            {MakeMedal(rank, MedalEmblem::Star), MEDAL_TIERS[rank / MedalTier::RANKS].color, xp, rank});
        ++rank;
    }
}

void RankManager::OnCreate() {
    KeepAsOnly(*this, Instance);
}

void RankManager::Initialize() {
    if (FeatureManager::Config().CharactersUnlocking) {
        AdoptConfiguredRequirements();
    }
    // This has to follow the adopted requirements, or the rank would be counted with the defaults.
    CalculatePlayerRank();
    ProgressionEvents::RanksInitialized.Fire();
    RedeemPurchasedAndUnlockedCharacters();
}

void RankManager::AdoptConfiguredRequirements() {
    std::vector<int> progression = Configs().charactersUnlocking.XPProgression;
    // The empty check comes first because the minimum of an empty range is undefined. Zero is
    // refused as well, since CalculatePlayerRank divides by the last requirement.
    if (progression.empty() || std::ranges::min(progression) <= 0) {
        engine::Log::Warning(
            "CharactersUnlockingConfig.XPProgression needs numbers above 0, so its default is used");
        progression = CharactersUnlockingConfig().XPProgression;
    }
    for (std::size_t i = 0; i < _ranks.size(); ++i) {
        // A short list repeats its last number: {10, 30} gives 10, 30, 30 and so on. Numbers
        // beyond the table are ignored.
        _ranks[i].xpRequired = progression[std::min(i, progression.size() - 1)];
    }
}

const RankManager::RankParameters& RankManager::GetRankParameters(int rank) const {
    return engine::GetClamped(_ranks, rank);
}

const RankManager::RankParameters& RankManager::GetCurrentRankParameters() {
    // The clamped rank is written back, so a rank of 19 with 17 entries reads as 16 until the next
    // calculation.
    _cachedRank = GetCurrentRankIndex();
    return _ranks[_cachedRank];
}

void RankManager::AddXpReward(int reward, engine::Vec3 sourcePosition, std::string_view source,
                              bool showAnimation) {
    if (Configs().generalConfig.DisableRank) {
        return;
    }
    if (OptimizationHelper::IsStarRoadEnabled()) {
        if (CrownsController::Instance) {
            CrownsController::Instance->AddCrowns(reward, source);
        }
        return;
    }
    if (SeasonalEventPort::Get().IsPlayingSeasonalEventMap()) {
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    // _xpReward gathers what has been paid until it is cashed in, while the profile holds the
    // lasting total. Both stop at the limit instead of overflowing.
    _xpReward = engine::SaturatingAdd(_xpReward, reward);
    profile.xp = engine::SaturatingAdd(profile.xp, reward);
    profile.SaveData();
    // XP is saved even while character unlocking is off; only the new rank and the flight are left
    // out.
    if (!OptimizationHelper::IsCharactersUnlockingEnabled()) {
        return;
    }
    CalculatePlayerRank();
    if (showAnimation) {
        ShowXpFlight(reward, sourcePosition);
    }
}

void RankManager::CashInXpReward() {
    _xpReward = 0;
    CalculatePlayerRank();
}

void RankManager::CalculatePlayerRank() {
    _cachedRank = 0;
    _cachedXp = PlayerData::Instance().xp;
    // With the default table, 70 XP pays 20 and then 40, which leaves rank 2 with 10 XP towards
    // the 60 of the next.
    for (const RankParameters& rank : _ranks) {
        if (_cachedXp >= rank.xpRequired) {
            ++_cachedRank;
            _cachedXp -= rank.xpRequired;
        }
    }
    // Beyond the table, every rank costs what the last one did.
    if (const int last = _ranks.back().xpRequired; _cachedXp >= last) {
        // The default table costs 6555 in all. With 10000 XP, 3445 remain, which buys two more
        // ranks at 1500: rank 19 with 445 XP over.
        const int extra = engine::FloorToInt(static_cast<float>(_cachedXp) / static_cast<float>(last));
        _cachedRank = engine::SaturatingAdd(RankCount(), extra);
        _cachedXp = engine::SaturateToInt(_cachedXp - std::int64_t{last} * extra);
    }
    AchievementsPort::Get().SetPersistentData(AchievementKeys::Rank, _cachedRank);
}

void RankManager::IncreaseRank() {
    // The cached rank may be stale, and stepping from it would take XP away.
    CalculatePlayerRank();
    // The sum is made in 64 bits, because the cached rank may already stand at the top of the int
    // range.
    MoveToStartOf(std::int64_t{_cachedRank} + 1);
}

void RankManager::ReduceRank() {
    CalculatePlayerRank();
    if (_cachedRank > 0) {
        MoveToStartOf(_cachedRank - 1);
    }
}

void RankManager::MoveToStartOf(std::int64_t rank) {
    // This is the inverse of CalculatePlayerRank. With the default table, rank 3 gives 20 + 40 +
    // 60 = 120 XP, and rank 19 gives 6555 plus two times 1500, or 9555.
    std::int64_t xp = std::max<std::int64_t>(rank - RankCount(), 0) * _ranks.back().xpRequired;
    for (int i = 0; i < RankCount() && i < rank; ++i) {
        xp += _ranks[i].xpRequired;
    }
    PlayerData::Instance().xp = engine::SaturateToInt(xp);
    PlayerData::Instance().SaveData();
    CalculatePlayerRank();
}

void RankManager::RedeemPurchasedAndUnlockedCharacters() {
    if (!OptimizationHelper::IsCharactersUnlockingEnabled()) {
        return;
    }
    // Owned characters gather after the default one, so that the road stays in step with the ranks granted.
    std::vector<int>& road = ABTestLoader::Instance()->charactersUnlocking.Characters;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const int skin = road[i];
        if (!PlayerData::Instance().IsSkinUnlocked(skin)) {
            continue;
        }
        // The owned character moves to place 1 and those between shift back by one, so the places
        // still to be visited are untouched. With 7 and 9 owned, {0, 4, 7, 9} becomes {0, 7, 4, 9}
        // and then {0, 9, 7, 4}.
        std::rotate(road.begin() + 1, road.begin() + i, road.begin() + i + 1);
        // The move is repeated at each call, but the rank is granted only the first time, as the
        // redeemed mark is stored.
        if (!IsSkinRedeemed(skin)) {
            RedeemSkin(skin);
            IncreaseRank();
        }
    }
}

} // namespace game
