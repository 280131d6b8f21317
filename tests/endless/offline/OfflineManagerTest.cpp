/*
 * Checks the pay for time spent away as plain arithmetic on OfflineManager::Compute, and then that
 * a running manager goes on saving the last moment online while game time is stopped.
 */
#include "endless/offline/OfflineManager.h"

#include "endless/core/EndlessPrefs.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game::endless {
namespace {

TEST(OfflineEarningsTest, WholeMinutesAwayClampedToOneAndTheCapPayTheRateWithAFloor) {
    struct Case {
        std::int64_t seconds;
        std::int32_t rate;
        std::int32_t minutes;
        std::int32_t points;
    };
    // Seconds become whole minutes, held between 1 and 240, times the rate, with at least 5
    // points. So 659 s at 3 pays 10 x 3 = 30, and a clock set back an hour counts as one minute, 1
    // x 4, raised to 5. The last case would give 4,800,000,000 and stops at the largest 32-bit
    // value.
    for (const Case c : {Case{10 * 60 + 59, 3, 10, 30},
                         {4 * 60, 1, 4, 5},
                         {-3600, 4, 1, 5},
                         {30, 9, 1, 9},
                         {2 * 3600, 2, 120, 240},
                         {10 * 3600, 2, 240, 480},
                         {10 * 3600, 20'000'000, 240, 2'147'483'647}}) {
        const OfflineManager::Earnings earned = OfflineManager::Compute(c.seconds, c.rate, 5, 240);
        EXPECT_EQ(earned.minutes, c.minutes) << c.seconds << " s at " << c.rate;
        EXPECT_EQ(earned.points, c.points) << c.seconds << " s at " << c.rate;
    }
}

class OfflineClockTest : public EngineTest {};

TEST_F(OfflineClockTest, TheLastMomentOnlineIsKeptWhileTheGamesClockStandsStill) {
    engine::World::Create("Offline").Add<OfflineManager>();
    RunFrames();
    engine::Time::SetScale(0);
    // With the key removed after the time scale went to 0, a value found at the end can only have
    // been saved while the game's clock stood still.
    engine::Preferences::DeleteKey(keys::LAST_ONLINE);
    RunSeconds(OfflineManager::SAVE_EVERY + 1);
    engine::Time::SetScale(1);
    const std::optional<std::int64_t> away = SecondsSinceLastOnline();
    ASSERT_TRUE(away) << "saved on the real clock, as while a win panel stays up";
    EXPECT_LE(*away, 1);
}

} // namespace
} // namespace game::endless
