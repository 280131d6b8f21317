/*
 * Checks the rules that decide whether a trigger may fire: caps per game, session or day, waiting
 * times, and bounds on the score. Ask puts a rule to the manager and returns the reason for a
 * refusal from the log, Fire records a firing, and PassHours moves the clock. Asking leaves no
 * trace; only a firing counts toward caps and waiting times.
 */
#include "foundation/triggers/TriggerManager.h"

#include "engine/core/WallClock.h"
#include "foundation/config/MatchConfigs.h"
#include "foundation/persistence/BinaryPrefs.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TriggerManagerTest : public EngineTest {
protected:
    /// "yes", or the reason logged for the refusal.
    std::string Ask(const TriggerBase& rule) {
        const bool passed = TriggerManager::ShouldTrigger(ExtraTimeTriggerConfig{rule}, 0);
        const std::vector<std::string> errors = TakeErrors();
        // A refusal that logs no reason makes at() throw, so it cannot pass unnoticed.
        return passed ? "yes" : errors.at(0);
    }

    // The firing is kept under the name of the config type, so it counts against whatever rule Ask
    // later wraps in that same type.
    static void Fire() { TriggerManager::TriggerEvent(ExtraTimeTriggerConfig{}); }
    static void PassHours(double hours) { engine::WallClock::Jump(engine::TimeSpan::FromHours(hours)); }
};

TEST_F(TriggerManagerTest, EachCapHoldsUntilItsOwnPeriodEnds) {
    // Each rule is paired with what ends its period. A GameCap of 0 sets no limit, which leaves
    // the session or day cap to be tested alone.
    const std::pair<TriggerBase, void (*)()> cases[] = {
        {{}, AnalyticsStorageHelper::IncrementGameCount},
        {{.SessionCap = 1, .GameCap = 0}, AnalyticsStorageHelper::RecordLaunch},
        {{.DayCap = 1, .GameCap = 0}, [] { PassHours(23); }},
    };
    for (const auto& [rule, endPeriod] : cases) {
        // Wipes the firing of the case before, which would otherwise count against this rule.
        BinaryPrefs::DeleteAll();
        EXPECT_EQ(Ask(rule), "yes");
        EXPECT_EQ(Ask(rule), "yes") << "asking is no firing";
        Fire();
        PassHours(1);
        EXPECT_EQ(Ask(rule), "Cap reached");
        EXPECT_EQ(Ask({.UseRestrictions = false}), "yes");
        endPeriod();
        EXPECT_EQ(Ask(rule), "yes");
    }
    EXPECT_TRUE(BinaryPrefs::HasKey("ExtraTimeTriggerConfig"));
}

TEST_F(TriggerManagerTest, RatesBlockUntilTheTimeHasPassedAndOnMultiples) {
    Fire();
    PassHours(24);
    const TriggerBase daily{.FrequencyRestrictions = true, .DayRate = 1, .UseCaps = false};
    // Exactly 24 hours is still too early for a DayRate of 1: the wait has to be exceeded. The
    // same 24 hours do exceed an HourRate of 23.
    EXPECT_EQ(Ask(daily), "Cool down not reached");
    EXPECT_EQ(Ask({.FrequencyRestrictions = true, .HourRate = 23, .UseCaps = false}), "yes");
    PassHours(1);
    EXPECT_EQ(Ask(daily), "yes");

    for (const int games : {2, 3, 4}) {
        AnalyticsStorageHelper::SetGameCount(games);
        // A GameRate of 2 blocks at 2 and 4 games and lets 3 through.
        EXPECT_EQ(Ask({.FrequencyRestrictions = true, .GameRate = 2}) == "yes", games == 3);
    }
}

TEST_F(TriggerManagerTest, ScoreBoundsAreExclusiveAndACrossedCeilingIsIgnored) {
    // Each case holds the floor, the ceiling and the scores that pass; -1 means no bound. With 50
    // and 100 only 75 passes, and with 100 and 50 the ceiling is dropped, so 150 passes.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {-1, -1, {50, 75, 100, 150}}, {-1, 100, {50, 75}}, {100, 0, {150}}, {50, 100, {75}}, {100, 50, {150}},
    };
    for (const auto& [more, less, passing] : cases) {
        const TriggerBase rule{.UseConditions = true, .LessThanScore = less, .MoreThanScore = more};
        std::vector scores{50, 75, 100, 150};
        std::erase_if(scores, [&](int score) { return !TriggerManager::ShouldTrigger(rule, score); });
        EXPECT_EQ(scores, passing) << more << ' ' << less;
    }
}

} // namespace
} // namespace game
