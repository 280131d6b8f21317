/*
 * Hands out skins by chest, achievement, video and rank over the test catalog and checks which
 * ones then count as owned. Unlocking goes through the `skins` instance, while most checks ask the
 * static queries, so both have to work on the same stored ownership. Chest unlocks and rank
 * unlocks are separate regimes: once ranks take over, the next skin comes from the configured list
 * instead of the chest order.
 */
#include "match/core/skins/SkinManager.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "match/core/ports/AchievementsPort.h"
#include "support/LooksTest.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

class SkinManagerTest : public LooksTest {
protected:
    // Passing false leaves rank unlocks out of the answer: skin 23, once its rank is reached, is
    // unlocked with true but not owned here.
    static bool Owns(int index) { return SkinManager::IsSkinUnlocked(index, false); }
    // A null next skin becomes -1, so "none left" can be compared like an index.
    int NextIndex() const { return skins.GetNextSkin() ? skins.GetNextSkin()->skinIndex : -1; }

    SkinManager& skins = engine::World::Create("Skins").Add<SkinManager>(catalog.skins);
};

} // namespace

TEST_F(SkinManagerTest, ChestsGiveTheSkinsInOrderUntilNoneIsLeft) {
    skins.UnlockNextSkin();
    EXPECT_TRUE(Owns(13));
    EXPECT_EQ(NextIndex(), 14);
    EXPECT_EQ(SkinManager::CurrentUnlockedIndex(), 1);

    skins.UnlockAllSkins();
    skins.UnlockNextSkin();
    EXPECT_EQ(NextIndex(), -1);
    EXPECT_EQ(SkinManager::CurrentUnlockedIndex(), 0);

    skins.LockAllSkins();
    EXPECT_EQ(NextIndex(), 13);
}

TEST_F(SkinManagerTest, RanksTakeOverOnceEnoughGamesArePlayed) {
    // A skin's position in this list is the rank that gives it: rank 2 has reached 23, and 16 at
    // position 3 comes next.
    config.charactersUnlocking.Characters = {0, 27, 23, 16, 15};
    ranks.rank = 2;
    EXPECT_FALSE(SkinManager::IsSkinUnlocked(23, true));

    LetRanksUnlockCharacters();
    skins.UnlockNextSkin();
    EXPECT_EQ(NextIndex(), 16);
    EXPECT_FALSE(SkinManager::IsSkinUnlocked(16, true));
    EXPECT_TRUE(SkinManager::IsSkinUnlocked(23, true));
    EXPECT_FALSE(Owns(23));
    EXPECT_TRUE(SkinManager::IsCharacterUnlocked(40)) << "no rank gives it";

    // With three ranks, rank 2 is the last, so nothing is next although the list goes on. With 17
    // ranks, rank 4 is at the list's last entry, which ends it too.
    ranks.count = 3;
    EXPECT_EQ(NextIndex(), -1) << "at the last rank";
    ranks.count = 17;
    ranks.rank = 4;
    EXPECT_EQ(NextIndex(), -1) << "at the end of the list";
}

TEST_F(SkinManagerTest, AchievementsUnlockOnceAndOnlyInTheClassicHomeBeforeRanksDo) {
    engine::World::Create("App").Add<App>();
    engine::World::Create("Analytics").Add<AnalyticsController>();
    skins.UnlockSkinWithAchievement(16, "Kills", 5, true);
    EXPECT_FALSE(Owns(16) || App::Instance->hasUnlockedSkin);

    config.mainMenuV2.IsEnabled = false;
    // The repeat adds no second banner or event. The false in the call for 15 suppresses its
    // banner but not the unlock or its report.
    skins.UnlockSkinWithAchievement(16, "Kills", 5, true);
    skins.UnlockSkinWithAchievement(16, "Kills", 5, true);
    skins.UnlockSkinWithAchievement(15, "Games", 9, false);
    LetRanksUnlockCharacters();
    skins.UnlockSkinWithAchievement(24, "Games", 9, true);

    EXPECT_TRUE(Owns(16) && Owns(15) && !Owns(24) && App::Instance->hasUnlockedSkin);
    EXPECT_EQ(banners.shown, Names{"unlock cat"});
    EXPECT_EQ(Reported("SkinBought", "skin"), (Names{"cat", "bunny"}));
}

TEST_F(SkinManagerTest, AVideoUnlocksOnceAndIsRemembered) {
    const int frog = skins.GetSkinWithStoreID("skin_frog")->skinIndex;
    skins.UnlockSkinWithReward(frog);
    skins.UnlockSkinWithReward(frog);
    // Skin 3 gets neither a banner nor a remembered reward, unlike the frog.
    skins.UnlockSkinWithReward(3);
    EXPECT_EQ(banners.shown, Names{"buy frog"});

    Restart();
    EXPECT_TRUE(Owns(frog) && SkinManager::HasSkinBeenUnlockedWithReward(frog));
    EXPECT_FALSE(SkinManager::HasSkinBeenUnlockedWithReward(3));
}

TEST_F(SkinManagerTest, CountsTheDifferentWonSkinsThatWereWorn) {
    struct Counter : AchievementsPort {
        void SetPersistentData(AchievementKeys, int value) override { values.push_back(value); }
        std::vector<int> values;
    };
    const Counter& counter = AchievementsPort::Connect<Counter>();
    // Skins 0 and 4 add nothing, 16 counts once however often it is worn, and 21 brings the total
    // to 2.
    for (const int index : {0, 16, 16, 4, 21}) {
        skins.RegisterSkinUse(index);
    }
    EXPECT_EQ(counter.values, (std::vector{0, 1, 1, 1, 2}));
}
