/*
 * Checks the chest room's key count, its schedule of key matches, the side panel, the dealing of
 * prizes and the room panel. The count and the missing-levels counter live in Preferences, so
 * tests set a starting state by writing them directly and wipe them to start over. Showing keys
 * also needs the controller and panel that the fixture creates in the world. DealChestroomPrizes
 * depends only on its arguments, so its test does without the fixture.
 */
#include "liveops/chest_room/ChestroomController.h"

#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "liveops/chest_room/ChestroomKeysPanel.h"
#include "liveops/chest_room/ChestroomPanel.h"
#include "liveops/chest_room/ChestroomPrize.h"
#include "support/CanvasTest.h"

#include <map>

namespace game {
namespace {

using engine::Preferences;
using engine::World;

class Chestroom : public CanvasTest {
protected:
    Chestroom() {
        ABTestLoader::Instance()->Object().SetActive(false);
        FeatureManager::Config().Chestroom.Override(true);
    }

    // Writes the raw stored number, past any limit that CollectKey or KeysCount applies.
    static void Hold(int keys) { Preferences::SetInt(ChestroomController::KEYS_KEY, keys); }

    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
    GameStateController& states = World::Create("states").Add<GameStateController>();
    ChestroomController& controller = World::Create("chestroom").Add<ChestroomController>();
    ChestroomKeysPanel& keysPanel = World::Create("keysPanel").Add<ChestroomKeysPanel>();
};

TEST_F(Chestroom, KeysComeToThreeAtMostAndOnlyAFoundKeyRestartsTheWait) {
    struct Case {
        int held;
        bool showSideUI;
        int qty;
        int keys;
        int missingLevels;
    };
    // A gain that would pass three is refused whole, not cut down: 1 + 3 stays at 1, while 0 + 3
    // is taken. The wait becomes 2 only when a key is taken with showSideUI true; a refused key,
    // or keys given without it, leave it alone.
    for (const Case& c : {Case{2, true, 1, 3, 2}, Case{0, true, 1, 1, 2}, Case{3, true, 1, 3, -1},
                          Case{1, false, 3, 1, -1}, Case{0, false, 3, 3, -1}, Case{2, false, 2, 2, -1}}) {
        Hold(c.held);
        // -1 is a marker that no accepted key writes, so an untouched counter can be told from one
        // set to 2.
        Preferences::SetInt(ChestroomController::MISSING_LEVELS_KEY, -1);
        ChestroomController::CollectKey(c.showSideUI, c.qty);
        EXPECT_EQ(ChestroomController::KeysCount(), c.keys) << c.held << " + " << c.qty;
        EXPECT_EQ(ChestroomController::MissingLevels(), c.missingLevels) << c.held << " + " << c.qty;
    }
}

TEST_F(Chestroom, AStoredCountOutsideTheRangeIsReadWithinIt) {
    // Reading clamps to 0 to 3, so 7 reads as 3 and -2 as 0.
    for (const auto& [stored, read] : std::map<int, int>{{7, 3}, {3, 3}, {-2, 0}}) {
        Hold(stored);
        EXPECT_EQ(ChestroomController::KeysCount(), read) << stored;
    }
    Hold(9);
    ChestroomController::CollectKey(true, 1);
    EXPECT_EQ(Preferences::GetInt(ChestroomController::KEYS_KEY), 9) << "a refused key writes nothing";
}

/// The spawner's question at the start of each match, with a key found in every key match but `missed`.
std::string KeyMatches(int lastGame, int missed = -1) {
    std::string matches;
    for (int game = 1; game <= lastGame; ++game) {
        if (!ChestroomController::IsChestroomKeyLevel(game)) {
            // A match without keys moves the counter on, as the spawner does. Without this call
            // the next key match would not come closer.
            ChestroomController::UpdateChestroomKeySpawnCounter();
            matches += '.';
            continue;
        }
        matches += 'K';
        // The missed match skips the collection, so the wait does not restart and the following
        // game is a key match too.
        if (game != missed) {
            ChestroomController::ChestroomKeyCollected();
        }
    }
    return matches;
}

TEST_F(Chestroom, KeysComeFromTheSixthGameAndThenEveryThirdUnlessOneIsMissed) {
    // Five games pass, the sixth has a key, and each key found sets a wait of two games: keys in
    // games 6, 9 and 12.
    EXPECT_EQ(KeyMatches(14), ".....K..K..K..");
    Preferences::DeleteAll();
    // The key of game 9 is missed, so game 10 offers one again. It is found there, and games 11
    // and 12 are the wait.
    EXPECT_EQ(KeyMatches(12, 9), ".....K..KK..");

    Preferences::DeleteAll();
    config.chestroomConfig.KeyFirstSpawn = 2;
    // An interval of 0 means no wait at all, so from game 2 on each match has a key.
    config.chestroomConfig.KeySpawnInterval = 0;
    EXPECT_EQ(KeyMatches(4), ".KKK");
    FeatureManager::Config().Chestroom.Override(false);
    EXPECT_FALSE(ChestroomController::IsChestroomKeyLevel(10));
}

TEST_F(Chestroom, TheSidePanelLightsTheNewKeyThenSlidesOut) {
    states.SetCurrentState(GameState::Gameplay);
    Hold(2);
    controller.CollectKey(true, 1);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("keysPanel"));
    EXPECT_EQ(keysPanel.InPosition().y, 150) << "in a match it keeps to its own place";
    // Two keys held and one collected make three, which lights all the slots.
    for (int slot = 0; slot < ChestroomKeysPanel::SLOTS; ++slot) {
        EXPECT_TRUE(keysPanel.IsLit(slot)) << slot;
    }
    // A second has already run since the key, so this passes the hiding time by about a second and
    // leaves room for the slide out.
    RunSeconds(ChestroomKeysPanel::HIDE_AFTER_KEY);
    EXPECT_FALSE(IsShown("keysPanel"));

    // Key number 4 is beyond the three the panel can hold. It is reported as one error and must
    // not bring the panel up.
    keysPanel.AddKey(4);
    EXPECT_EQ(TakeErrors().size(), 1u);
    RunFrames();
    EXPECT_FALSE(IsShown("keysPanel"));
}

TEST_F(Chestroom, TheHomeRestingPlaceFollowsTheButtonEvenWhileHidden) {
    states.SetCurrentState(GameState::Home);
    // Set while the panel is hidden. The given height of 680 has to appear as 200 once the panel
    // has slid in, so the new place must be remembered until then.
    controller.SetInSocketYPosition(480 + 200);
    EXPECT_FALSE(keysPanel.IsShowed());
    Hold(1);
    controller.ShowChestroomKeysPanel();
    RunSeconds(0.5);
    EXPECT_NEAR(keysPanel.InPosition().y, 200, 0.5f);
    EXPECT_TRUE(keysPanel.IsLit(0));
    EXPECT_FALSE(keysPanel.IsLit(1));
    controller.HideChestroomKeysPanel();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("keysPanel"));
}

TEST(ChestroomPrizes, TheGrandPrizeComesFifthToNinthAndTheOthersAreTheTiers) {
    const ChestroomConfig config;
    std::map<int, int> grandPlaces;
    // A fixed seed makes the 200 deals the same on each run.
    engine::Generator chance(7);
    for (int deal = 0; deal < 200; ++deal) {
        const std::vector<ChestroomPrize> prizes = DealChestroomPrizes(config, 12, chance);
        ASSERT_EQ(prizes.size(), 9u);
        std::multiset<int> tiers;
        for (size_t i = 0; i < prizes.size(); ++i) {
            if (prizes[i].IsSkin()) {
                ++grandPlaces[static_cast<int>(i)];
                EXPECT_EQ(prizes[i].skinIndex, 12);
            } else {
                tiers.insert(prizes[i].currencyValue);
            }
        }
        // The tiers are dealt in random order, so they are compared as a multiset: three of 20,
        // three of 50 and two of 100, which with the grand prize make nine.
        EXPECT_EQ(tiers, (std::multiset{20, 20, 20, 50, 50, 50, 100, 100}));
    }
    // Five different indices, the lowest being 4, in a deal of nine can only be 4 to 8, the fifth
    // to ninth places.
    EXPECT_EQ(grandPlaces.size(), 5u);
    EXPECT_EQ(grandPlaces.begin()->first, 4);

    const std::vector<ChestroomPrize> noSkin = DealChestroomPrizes(config, std::nullopt, chance);
    // Without a skin to give, the grand prize becomes a currency prize of 200, and there is
    // exactly one.
    EXPECT_EQ(std::ranges::count(noSkin, ChestroomPrize{200, -1}), 1);
    EXPECT_FALSE((ChestroomPrize{0, -1}).IsSkin()) << "a tier of 0 is still XP";
    EXPECT_TRUE((ChestroomPrize{-1, 0}).IsSkin());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Chestroom, ASecondWayInWhileTheRoomIsUpKeepsItsDealAndIsLetOutWithTheFirst) {
    Hold(3);
    ChestroomPanel& room = canvas->Object().AddChild<ChestroomPanel>("chestroom");
    RunFrames();
    int first = 0;
    int second = 0;
    room.Show([&] { ++first; });
    const std::vector<ChestroomPrize> dealt = room.OrderedPrizes();
    // The second Show must add its callback to the first, not replace it, or whoever opened the
    // room first would never be called back.
    room.Show([&] { ++second; });
    EXPECT_EQ(room.OrderedPrizes(), dealt) << "not dealt again";
    room.Hide();
    // The callbacks are used up by the first Hide; a second one that ran them again would bring
    // both counts to 2.
    room.Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace game
