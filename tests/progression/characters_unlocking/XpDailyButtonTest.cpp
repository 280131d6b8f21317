/*
 * Checks how much XP the daily button gives at a rank and how long it rests after its last video.
 * XpAtRank brings the ranks to a chosen height before asking for the amount, which follows the
 * settings reached through `config` at that moment. The rest is tested by writing the saved date
 * directly, so no video has to be played.
 */
#include "progression/characters_unlocking/XpDailyButton.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/profile/PlayerData.h"
#include "progression/ranks/RankManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::DateTime;
using engine::World;

class DailyXp : public EngineTest {
protected:
    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
    RankManager& ranks = World::Create("ranks").Add<RankManager>();

    // The climb only goes up, so clearing xp and initialising again is what lets rank 3 follow
    // rank 40.
    int XpAtRank(int rank) {
        PlayerData::Instance().xp = 0;
        ranks.Initialize();
        while (ranks.CachedRank() < rank) {
            ranks.IncreaseRank();
        }
        return XpDailyButton::GetXp();
    }
};

TEST_F(DailyXp, TheSliceGrowsWithTheRankBetweenItsBoundsInTens) {
    // 0.15 of 330 is 49.5, still raised to the least; 0.15 of 570 is 85.5, of 1140 is 171; beyond the list
    // its last value serves.
    constexpr int CASES[][2] = {{0, 50}, {13, 50}, {14, 80}, {15, 170}, {16, 200}, {40, 200}};
    for (const auto& [rank, xp] : CASES) {
        EXPECT_EQ(XpAtRank(rank), xp) << "rank " << rank;
    }
    // Both settings change together: under the earlier top of 200 the 280 below could not be
    // reached.
    config.charactersUnlocking.DailyXpPercentage = 0.5f;
    config.charactersUnlocking.DailyXpMax = 1000;
    EXPECT_EQ(XpAtRank(3), 50) << "0.5 of 90 is 45, raised to the least";
    EXPECT_EQ(XpAtRank(14), 280) << "0.5 of 570 is 285, cut to tens";
}

TEST_F(DailyXp, TheRestLastsTwelveHoursFromTheLastVideoAndAnUnreadableDateIsNoRest) {
    EXPECT_FALSE(XpDailyButton::IsCoolingDown()) << "a fresh install";
    // Six minutes short of the rest; exactly twelve hours already counts as over.
    SavedDateTime::Write(XpDailyButton::LAST_REWARD_KEY, DateTime::Now().AddHours(-11.9));
    EXPECT_TRUE(XpDailyButton::IsCoolingDown());
    SavedDateTime::Write(XpDailyButton::LAST_REWARD_KEY, DateTime::Now().AddHours(-12));
    EXPECT_FALSE(XpDailyButton::IsCoolingDown());
    for (const char* unreadable : {"", "yesterday", "03/01/2026 12:00:24", "-"}) {
        engine::Preferences::SetString(XpDailyButton::LAST_REWARD_KEY, unreadable);
        EXPECT_FALSE(XpDailyButton::IsCoolingDown()) << unreadable;
    }
}

} // namespace
} // namespace game
