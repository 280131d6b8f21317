/*
 * Checks how the player's profile is loaded from short preference keys and written back to them.
 * The values are read when the instance is first asked for, so a test that plants stored values
 * does so before calling Instance. Saving happens on quitting, which Restart brings about, or
 * through SaveData. The last tests cover the move from the single old score to one per mode, and
 * unlocks made while a feature switch shows everything as unlocked.
 */
#include "foundation/profile/PlayerData.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Preferences;
using Profile = EngineTest;

TEST_F(Profile, IsSavedOnQuittingInTheFormThatOldSavesHave) {
    PlayerData& profile = PlayerData::Instance();
    profile.sound = false;
    profile.SetSkinUnlocked(5);
    profile.SetSkinUnlocked(13);
    profile.SetBestScore("Timer", 300);
    profile.SetBestScore("SpeedRun", 87.5f);
    // The lower score replaces the 300: the setter stores what it is given and does not keep the
    // higher one.
    profile.SetBestScore("Timer", 120);
    profile.SetTotalMass(12.5);
    RunSeconds(2);
    Restart();

    EXPECT_EQ(Preferences::GetString("g"), ";13");
    EXPECT_EQ(Preferences::GetString("d2"), "CityTimer_120;CitySpeedRun_87.5;");
    // Fetched anew after the restart, so that the values come from the preferences and not from
    // the object filled in above.
    PlayerData& reloaded = PlayerData::Instance();
    EXPECT_FALSE(reloaded.sound);
    EXPECT_TRUE(reloaded.IsSkinUnlocked(13));
    EXPECT_FALSE(reloaded.IsSkinUnlocked(14));
    EXPECT_EQ(reloaded.GetBestScore("SpeedRun"), 87.5f);
    EXPECT_EQ(reloaded.TotalMass(), 12.5);
    EXPECT_EQ(reloaded.LastTimeRewarded(), "03/01/2026 12:00:02");
}

TEST_F(Profile, GarbageReadsAsTheDefaultOrAsWhatItMeansAndCostsNothingElse) {
    // A known mode with no number, an entry without a separator and a bare separator surround one
    // good entry, whose 40 must still be read.
    Preferences::SetString("d2", "CityTimer_lots;junk;CitySpeedRun_40;_;");
    Preferences::SetString("c", "many");
    Preferences::SetInt("a", 7);
    Preferences::SetString("j", "yesterday");
    Preferences::SetString("L}", "never");

    PlayerData& profile = PlayerData::Instance();
    EXPECT_EQ(profile.GetBestScore("Timer"), 0);
    EXPECT_EQ(profile.GetBestScore("SpeedRun"), 40);
    EXPECT_EQ(profile.xp, 0);
    // A number is a name too.
    EXPECT_EQ(profile.pseudo, "7");
    // A reward time that cannot be read becomes the present, and the next check shows that it is
    // also written back over the bad text.
    EXPECT_EQ(profile.GetLastTime(), engine::DateTime::UtcNow());
    EXPECT_EQ(Preferences::GetString("j"), profile.LastTimeRewarded());
}

TEST_F(Profile, WithoutTheModesTheOldBestScoreIsLeftAlone) {
    Preferences::SetInt("f", 120);
    EXPECT_EQ(PlayerData::Instance().GetBestScore("Timer"), 0);
    EXPECT_EQ(PlayerData::Instance().bestScoreTimer, 120);
}

TEST_F(Profile, TheOldBestScoreBecomesThatOfEveryModeThatKeepsOne) {
    Preferences::SetInt("f", 120);
    // With the modes in place before the profile is first asked for, the 120 stored under "f" is
    // given to both Timer and SpeedRun.
    engine::World::Create("modes").Add<GameModeManager>();
    PlayerData::Instance().SaveData();
    EXPECT_EQ(Preferences::GetString("d2"), "CityTimer_120;CitySpeedRun_120;");
}

TEST_F(Profile, WhatIsEarnedWhileEverythingShowsAsUnlockedIsKept) {
    PlayerData& profile = PlayerData::Instance();
    engine::World::Create("loader").Add<ABTestLoader>();
    FeatureManager::Config().UnlockAllSkins.Override(true);
    EXPECT_TRUE(profile.IsSkinUnlocked(21));
    // Skin 20 already shows as unlocked here, so a setter that skipped what seems unlocked would
    // lose it once the override ends.
    profile.SetSkinUnlocked(20);
    profile.SetCharacterUnlocked("fox");

    FeatureManager::Config().UnlockAllSkins.Override(false);
    EXPECT_TRUE(profile.IsSkinUnlocked(20));
    EXPECT_TRUE(profile.IsCharacterUnlocked("fox"));
    EXPECT_FALSE(profile.IsSkinUnlocked(21));
}

} // namespace
} // namespace game
