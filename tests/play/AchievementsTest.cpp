/*
 * Checks how AchievementManager counts, announces and rewards, both during a match and at the
 * home. Counters are preset in the save or raised through Hub(), and the outcome is read from the
 * banners, the unlocked skins, the XP and the saved values. A script has to bring the game up
 * before Hub() is used, since it dereferences the manager's instance. Matches last one second, so
 * a script can play one to its end.
 */
#include "foundation/profile/PlayerData.h"
#include "match/core/BaseGameManager.h"
#include "match/flow/hud/UISkinNotification.h"
#include "play/PlayTest.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/GenericHoleAchievement.h"
#include "progression/achievements/ListedAchievement.h"

using namespace game;

namespace {

using Key = AchievementKeys;

class AchievementsTest : public PlayTest {
protected:
    static constexpr int PIRATE_SKIN = 18;

    AchievementsTest() {
        Configure(R"({"GeneralConfig": {"IsAchievementsEnabled": true},
                      "GameDurationConfig": {"GameDurationInSeconds": 1}})");
    }

    static AchievementManager& Hub() { return *AchievementManager::Instance; }

    /// The banners' texts, until there are no more.
    std::vector<std::string> TakeBanners() {
        std::vector<std::string> texts;
        // The loop steps by playing 0.2 s, so a banner that stays up is read several times;
        // comparing with the last text keeps it once. Equal texts in a row come out as one entry.
        for (; UISkinNotification::Instance->IsShowingNotification(); Play("wait 0.2")) {
            const auto text = TextOf("banner/texts/detail");
            if (text && (texts.empty() || texts.back() != *text)) {
                texts.push_back(*text);
            }
        }
        return texts;
    }
};

TEST_F(AchievementsTest, OneIsAnnouncedAndCountedOnceThoughItsSkinStaysLocked) {
    Configure(R"({"CharactersUnlockingConfig": {"IsActive": false}})");
    // 19 is one short of the 20 ships asked for. The two entries ending in _v mark the smaller
    // goals as done, so that only the banner for 20 can appear.
    Play("set a+31 19\nset AchEatPirateShips0_v \"x\"\nset AchEatPirateShips1_v \"x\"\ngames 9\nuntil Home");
    Hub().IncrementTemporaryData(Key::EatPirateShips, 1);
    EXPECT_EQ(TakeBanners(), std::vector<std::string>{"Eat 20 pirate ships"});
    Hub().IncrementTemporaryData(Key::EatPirateShips, 1);
    EXPECT_TRUE(TakeBanners().empty());
    EXPECT_FALSE(PlayerData::Instance().IsSkinUnlocked(PIRATE_SKIN));

    // Plays on from the same save with a configuration that does unlock the skin. The skin has to
    // be made up for, but without a second banner.
    Quit();
    ConfigureFrom("classic.json");
    Play("until Home");
    Hub().IncrementTemporaryData(Key::EatPirateShips, 1);
    EXPECT_TRUE(TakeBanners().empty());
    EXPECT_TRUE(PlayerData::Instance().IsSkinUnlocked(PIRATE_SKIN));
    // The count may be in the temporary data, the global data or partly in both, so only the sum
    // tells that the achievement was counted once.
    EXPECT_EQ(Hub().GetTemporaryData(Key::GetXAchievement) + Hub().GetGlobalData(Key::GetXAchievement), 1);
}

TEST_F(AchievementsTest, TheTenthMatchUnlocksASkinAndCountersAreFoldedOnce) {
    ConfigureFrom("classic.json");
    Play("set Games 9\nmatch Timer City");
    Hub().IncrementTemporaryData(Key::EatGhost, 2);
    // Switched off and on with two ghosts counted in the match. The saved a+19 has to be 2 in the
    // end, so this may neither lose them nor add them twice.
    Hub().SetEnabled(false);
    Hub().SetEnabled(true);
    Play("until EndGame");
    EXPECT_TRUE(PlayerData::Instance().IsSkinUnlocked(15));
    // The end screens' titles are where the banner would be.
    EXPECT_TRUE(TakeBanners().empty());

    Play("home");
    EXPECT_EQ(TakeBanners(), std::vector<std::string>{"Play 10 games"});
    Play("match Timer City");
    EXPECT_EQ(Pref("a+4"), 1);
    EXPECT_EQ(Pref("a+19"), 2);
    // The 9 set at the start and the one match played since.
    EXPECT_EQ(Hub().GetData(Key::Games), 10);
}

TEST_F(AchievementsTest, OnceRanksUnlockCharactersTheyLoadButDoNotListen) {
    Play("set AchGames0_v \"x\"\nset GenericHoleAchievement200029_b 700\ngames 9\nuntil Home");
    // Well over the 2 000 points asked for, yet the best stays at the 700 from the save and the
    // goal stays open: it has loaded its state but does not react to the counter.
    Hub().SetTemporaryData(Key::Score, 5000);
    const Achievement& score = *Hub().GetAchievementForSkin(29);
    EXPECT_EQ(std::tuple(score.GetBest(), score.IsValidated()), std::tuple(700, false));
    EXPECT_EQ(score.GetDescription(), "Score 2 000 points in one match");
    EXPECT_TRUE(Hub().newAchievements.front()->IsValidated());
    for (const auto& achievement : Hub().references.achievements) {
        EXPECT_FALSE(achievement->GetDescription().starts_with("TXT_")) << achievement->achievementId;
    }
}

TEST_F(AchievementsTest, AClaimPaysOnceAndOlderGoalsGiveWay) {
    ConfigureFrom("classic.json");
    Play("until Home");
    ListedAchievement& listed = *Hub().newAchievements.front();
    listed.Claim();
    // The second claim must add nothing: the XP equals the reward of one.
    listed.Claim();
    EXPECT_EQ(PlayerData::Instance().xp, listed.rewardedPoints);
    EXPECT_EQ(Pref("c*AchGames0"), 1);

    const auto add = [](bool givesWay) -> Achievement& {
        const engine::Assembly assembly;
        auto& goal = Hub().Object().AddChild<GenericHoleAchievement>("goal");
        std::tie(goal.CurrentStateKey, goal.objective, goal.unlockableSkinId) = std::tuple(Key::Rank, 12, 5);
        goal.deactivateWhenNewAchievements = givesWay;
        return goal;
    };
    EXPECT_EQ(add(false).achievementId, "GenericHoleAchievement1005");
    // This goal differs from the one before only in deactivateWhenNewAchievements, which keeps it
    // from running while the new achievements are in force.
    EXPECT_FALSE(add(true).IsRunning());
}

} // namespace
