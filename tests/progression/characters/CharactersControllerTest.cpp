/*
 * Tests how characters are unlocked, priced, selected and carried over from older saves. An unlock
 * can come by name, by rank, at random or from an old purchase, and a character that is already
 * unlocked is not announced again. Selections and purchases are saved outside the controller, so
 * some tests call Restart and then Create to build a second controller on the same data.
 */
#include "progression/characters/CharactersController.h"

#include "engine/storage/Preferences.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "support/LooksTest.h"

using namespace game;
using engine::Preferences;
using Names = std::vector<std::string>;
using enum CharacterCategory;

namespace {

class CharactersControllerTest : public LooksTest {
protected:
    CharactersController& Create() {
        return engine::World::Create("Characters").Add<CharactersController>(catalog.characters);
    }
};

} // namespace

TEST_F(CharactersControllerTest, AnUnlockIsAnnouncedOnceAndNotWhenARankGaveItAlready) {
    // Receives the daily mission events and adds up their amounts, so a missing or repeated event
    // changes the total.
    struct Missions : DailyMissionsPort {
        void MissionEventTriggered(DailyMissionKey, int amount, const Requirements&) override {
            total += amount;
        }
        int total = 0;
    };
    const Missions& missions = DailyMissionsPort::Connect<Missions>();
    CharactersController& characters = Create();
    LetRanksUnlockCharacters();
    // At rank 1 sandworm is already given, and default needs no unlock. With dragon named twice,
    // only two of the five calls below announce something.
    ranks.rank = 1;
    for (const char* id : {"default", "sandworm", "heart", "dragon", "dragon"}) {
        characters.UnlockCharacter(id, "star_road");
        EXPECT_TRUE(CharactersController::IsCharacterUnlocked(id));
    }
    EXPECT_EQ(banners.shown, (Names{"buy heart", "buy dragon"}));
    EXPECT_EQ(Reported("new_item", "name"), (Names{"heart", "dragon"}));
    EXPECT_EQ(missions.total, 2);
}

TEST_F(CharactersControllerTest, EachRankUnlocksTheCharacterThatWearsItsSkin) {
    const CharactersController& characters = Create();
    LetRanksUnlockCharacters();
    // The first entry is skipped, as it needs no rank. For the others, one more rank must open the
    // next entry: locked before the increase, unlocked right after it.
    for (const int index : std::span(config.charactersUnlocking.Characters).subspan(1)) {
        const std::string id = characters.GetCharacterIdFromIndex(index);
        EXPECT_FALSE(CharactersController::IsCharacterUnlocked(id)) << id;
        ++ranks.rank;
        EXPECT_TRUE(CharactersController::IsCharacterUnlocked(id)) << id;
    }
}

TEST_F(CharactersControllerTest, RandomUnlocksUseUpTheCommonCharactersOnly) {
    CharactersController& characters = Create();
    ASSERT_TRUE(characters.GetRandomLockedCharacter());
    EXPECT_EQ(characters.CharacterToUnlockCount(Common), 26);
    for (int i = 0; i < 26; ++i) {
        ASSERT_TRUE(characters.UnlockRandomCharacter());
    }
    EXPECT_FALSE(characters.UnlockRandomCharacter() || characters.HasCharacterToUnlock(Common));
    // 27 common characters are unlocked after 26 draws, so one was open from the start.
    const auto [starRoad, common] = CharactersController::GetCharactersStatus();
    EXPECT_EQ((std::array{starRoad.total, starRoad.unlocked, common.total, common.unlocked}),
              (std::array{17, 0, 27, 27}));
    EXPECT_EQ(characters.CharacterToUnlockCount(StarRoad), 23) << "with those that are not listed";
    EXPECT_EQ(characters.GetCharactersByCategory(StarRoad)[1]->id, "mouse");
}

TEST_F(CharactersControllerTest, PricesGrowInTensAndNeverWrapRound) {
    // The figures fit 50 grown by 30 % per purchase and brought to the nearest ten: two purchases
    // give 84.5 and so 80, three give 109.85 and so 110. After 500 the growth is far beyond an
    // int, and the price stops at 2000000000, below the 2147483647 that a 32-bit int can hold.
    const std::pair<int, int> prices[] = {{0, 50},   {1, 60},     {2, 80},          {3, 110},
                                          {10, 690}, {26, 45870}, {500, 2000000000}};
    for (const auto& [bought, price] : prices) {
        CharactersController::SetRandomUnlocks(bought);
        EXPECT_EQ(CharactersController::GetNextRandomUnlockCost(), price) << bought;
    }
}

TEST_F(CharactersControllerTest, TheSelectionSurvivesARestartAndFallsBackWhenUnknown) {
    Create().SelectCharacter("panda");
    // An unknown name is refused and leaves panda selected.
    CharactersController::Instance->SelectCharacter("unicorn");
    Restart();
    EXPECT_EQ(Create().GetCurrentSelectedCharacter().id, "panda");
    // Written straight into the profile, past the check in SelectCharacter, so that the fallback
    // on reading is tested too.
    PlayerData::Instance().character = "unicorn";
    EXPECT_EQ(CharactersController::Instance->GetCurrentSelectedCharacter().id, "default");
}

TEST_F(CharactersControllerTest, OldPurchasesBecomeCharactersOnce) {
    Preferences::SetInt("SKIN_PURCHASED_21", 1);
    Create();
    EXPECT_EQ(Reported("new_item", "source"), Names{"previous_purchase"});

    // Saved after the first start has converted the old purchases, so the second start must ignore
    // it. By the index table in the next test, 21 is frog and 25 is pig.
    Preferences::SetInt("SKIN_PURCHASED_25", 1);
    Restart();
    Create();
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked("frog"));
    EXPECT_FALSE(CharactersController::IsCharacterUnlocked("pig"));
}

TEST_F(CharactersControllerTest, SavedIndexesStillNameTheirCharactersAndBotsHaveEnoughLooks) {
    // Older saves name these characters by index, so renumbering the catalogue would hand players other
    // looks.
    const std::pair<const char*, int> saved[] = {
        {"sandworm", 27}, {"heart", 23},     {"cat", 16},       {"bunny", 15},        {"whale", 29},
        {"mummy", 36},    {"godzilla", 22},  {"mouse", 24},     {"diablo", 20},       {"shark", 28},
        {"spinner", 31},  {"pig", 25},       {"blackhole", 14}, {"swampmonster", 34}, {"rainbow", 26},
        {"frog", 21},     {"ringoffire", 32}};
    const CharactersController& characters = Create();
    for (const auto& [id, index] : saved) {
        EXPECT_EQ(characters.GetCharacterIdFromIndex(index), id);
    }
    // Skins and characters are counted apart: 20 looks for bots must be found in each list on its
    // own.
    for (const auto* list : {&catalog.skins, &catalog.characters}) {
        EXPECT_GE(std::ranges::count_if(*list, &SkinParameters::isAvailableForBots), 20);
    }
}
