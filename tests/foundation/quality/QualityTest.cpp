/*
 * Checks the choice of a starting quality level for a device and the control that adjusts the
 * level and the target frame rate while frames run. The control tests feed the application frames
 * of a chosen length and then read the level and rate together. Slow frames first halve the target
 * rate and then lower the level, fast ones raise the level, and a chosen level is kept in the
 * preferences under KEY.
 */
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "foundation/quality/QualityConfig.h"
#include "foundation/quality/SimpleQualityControl.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* KEY = "PlayerPrefs_Last_Quality";

TEST(QualityConfigTest, TakesANamedChipsLevelOrTheHighestThatFits) {
    const QualityConfig config{{{QualityLevel::HIGH, {}, 4096, 8},
                                {QualityLevel::LOW, {"slow chip"}, 1024, 1},
                                {QualityLevel::MEDIUM, {}, 2048, 4}}};
    // The presets are not sorted: LOW is the first in the list that {3000, 8} satisfies, yet
    // MEDIUM must win as the highest.
    EXPECT_EQ(config.GetQualityLevel({3000, 8}), QualityLevel::MEDIUM);
    EXPECT_EQ(config.GetQualityLevel({4096, 8}), QualityLevel::HIGH);
    // The numbers would do for HIGH, but a chip that a preset names gets that preset's level.
    EXPECT_EQ(config.GetQualityLevel({9000, 8, "slow chip"}), QualityLevel::LOW);
    EXPECT_EQ(config.GetQualityLevel({512, 8}), QualityLevel::VERY_LOW);
}

class QualityControlTest : public EngineTest {
protected:
    static SimpleQualityControl& Add(const SimpleQualityControlConfig& config = {}) {
        return World::Create("Quality").Add<SimpleQualityControl>(config);
    }

    // Each frame is told that it lasted 1/rate seconds, so no real time is needed. A fraction of a
    // frame is rounded up: 35 a second for 0.7 seconds makes 25 frames.
    static void RunAt(int rate, double seconds) {
        for (int frame = 0; frame < rate * seconds; ++frame) {
            Application::Get().Frame(1.0 / rate);
        }
    }

    static std::pair<int, int> LevelAndRate() { return {Quality::Level(), Screen::TargetFrameRate()}; }
};

TEST_F(QualityControlTest, HalvesTheRateBeforeItLowersTheQuality) {
    Add();
    RunAt(35, 6.5);
    EXPECT_EQ(LevelAndRate(), std::pair(2, 60));
    RunAt(35, 0.7);
    EXPECT_EQ(LevelAndRate(), std::pair(2, 30));
    // Halving the rate stores nothing; the key appears once the level itself drops, and the target
    // then returns to 60.
    EXPECT_FALSE(Preferences::HasKey(KEY));
    RunAt(15, 2.5);
    EXPECT_EQ(LevelAndRate(), std::pair(1, 60));
    EXPECT_EQ(Preferences::GetInt(KEY), 1);
}

TEST_F(QualityControlTest, AScreenLeftAloneIsJudgedByItsIdleRate) {
    Quality::SetLevel(0);
    Add();
    Screen::SetIdleFrameRate(30);
    Screen::Get().SetPacedForIdle(true);
    RunAt(30, 12);
    EXPECT_EQ(LevelAndRate(), std::pair(2, 60)) << "as fast as it is let";
    Screen::Get().SetPacedForIdle(false);
    RunAt(30, 2.5);
    EXPECT_EQ(LevelAndRate(), std::pair(2, 30)) << "too slow once it is touched";
}

TEST_F(QualityControlTest, StartsFromTheStoredLevelWithinThePresets) {
    // 99 and -4 are brought to the nearest preset, 2 and 0, and text that is no number leaves the
    // top level.
    for (const auto& [stored, level] :
         {std::pair<Preferences::Value, int>{1, 1}, {99, 2}, {-4, 0}, {"x", 2}}) {
        Restart();
        Preferences::Set(KEY, stored);
        Add();
        RunFrames();
        EXPECT_EQ(Quality::Level(), level);
    }
}

TEST_F(QualityControlTest, ClimbsWhileFastIgnoresAStallAndSettles) {
    Quality::SetLevel(0);
    const SimpleQualityControl& control = Add();
    RunAt(60, 12);
    Application::Get().Frame(600);
    RunAt(60, 5);
    EXPECT_EQ(LevelAndRate(), std::pair(2, 60));
    // With the 600-second frame 617 seconds have gone by, without it 17. The control is still
    // running, so the stall was not counted as play; 77 seconds of play do end it.
    EXPECT_TRUE(control.IsEnabled());
    RunAt(60, 60);
    EXPECT_FALSE(control.IsEnabled());
}

TEST_F(QualityControlTest, SettlesOnTheLowerOfTheMostUsedLevels) {
    SimpleQualityControl& control = Add();
    // Levels 1 and 2 are recorded twice each and 0 once, so the tie decides. Level 2 is current at
    // the end, so settling on 1 is a real change.
    for (const int level : {0, 1, 1, 2, 2}) {
        Quality::SetLevel(level);
        control.SaveCurrentQualitySettings();
    }
    control.StayOnTheMostUsedQualitySettings();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Preferences::GetInt(KEY), 1);
}

TEST_F(QualityControlTest, AfterGameModeOnlyRecommends) {
    Add({.StayOnTheMostUsedQualitySettingsAfter = 10, .ApplyChangesAfterGame = true});
    RunAt(20, 11);
    // The level and rate in use stay as they were, and the lower level goes only to the
    // preferences.
    EXPECT_EQ(LevelAndRate(), std::pair(2, 60));
    EXPECT_EQ(Preferences::GetInt(KEY), 1);
}

} // namespace
