/*
 * Checks the rules that configs apply on top of their raw fields: lookups with a fallback, clamped
 * indices, and tables that are parsed, sorted or replaced by defaults. Most configs are plain
 * aggregates and are built here with just the fields that a test needs, the rest keeping their
 * defaults. The shop is different, as its list is built once in a run and then shared by all
 * instances, so a test that needs another one has to restart.
 */
#include "foundation/config/Configs.h"

#include "engine/storage/Preferences.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using ConfigsTest = SdkTest;

TEST_F(ConfigsTest, TheShopIsBuiltOnceARunFromTheFirstItemAsked) {
    WorldsShopConfig shop{
        .SortedWorldsList = {"City", "Mars"}, .SortedWorldsCost = {0, 7}, .Currency = "Coins"};
    EXPECT_EQ(shop.GetWorldData("Mars").cost, Currency_Data(7, CurrencyType::Coins));
    // Ids are matched with their case. An unknown one gets a placeholder with an empty id and a
    // price of 100 gems, not an error.
    EXPECT_EQ(shop.GetWorldData("mars").cost, Currency_Data(100, CurrencyType::Gems));
    EXPECT_EQ(shop.GetWorldData("mars").id, "");
    // A default shop would have ten worlds; it shows two because the list from the first shop is
    // already in use.
    EXPECT_EQ(WorldsShopConfig().Worlds().size(), 2u);
}

TEST_F(ConfigsTest, ABrokenShopIsTheDefaultOne) {
    for (const WorldsShopConfig& shop :
         {WorldsShopConfig{.Currency = "gems"}, WorldsShopConfig{.SortedWorldsCost = {1}}}) {
        // Drops the list of the previous pass. Without this the second shop would never be
        // examined and its warning would not appear.
        Restart();
        // A currency with the wrong case or a price list that doesn't match the worlds in length
        // discards the whole shop, not just the bad field.
        ASSERT_EQ(shop.Worlds().size(), 10u);
        EXPECT_EQ(shop.Worlds().front().cost, Currency_Data(0, CurrencyType::Gems));
        EXPECT_EQ(shop.Worlds().back().cost, Currency_Data(500, CurrencyType::Gems));
    }
    EXPECT_TRUE(WarnedOf("Currency") && WarnedOf("SortedWorldsCost"));
}

TEST_F(ConfigsTest, BonusSecondsRepeatTheirEnds) {
    const RebornExtraTimeConfig rules{.BonusSeconds = {10, 20}};
    // Counts start at 1: the first takes 10 and the second 20. Anything below or above uses the
    // nearest end, and an empty list gives 0.
    for (const auto& [count, seconds] : {std::pair{0, 10}, {1, 10}, {2, 20}, {3, 20}}) {
        EXPECT_EQ(rules.GetBonusSeccond(count), seconds);
    }
    EXPECT_EQ(RebornExtraTimeConfig().GetBonusSeccond(1), 0);
}

TEST_F(ConfigsTest, TheDifficultyIndexIsClampedToEachTable) {
    const AdaptiveDifficultyConfig difficulty{.BotsCount = {6, 7, 8}, .EasyBots = {}};
    // Written directly to the preferences, past the setter, so each getter has to clamp it to its
    // own table: 8 is the last of three entries, and an empty table gives 0.
    engine::Preferences::SetInt("adaptiveDifficultyIndex", 20);
    EXPECT_EQ(difficulty.CurrentBotCount(), 8);
    EXPECT_EQ(difficulty.CurrentBotWithBiggerSize(), 4);
    EXPECT_EQ(difficulty.EasyBotsCount(), 0);
    // The setter clamps as well, so 20 is read back as 2 and -3 as 0.
    for (const auto& [written, stored] : {std::pair{20, 2}, {-3, 0}}) {
        difficulty.SetDifficultyIndex(written);
        EXPECT_EQ(difficulty.DifficultyIndex(), stored);
    }
}

TEST_F(ConfigsTest, TheDefaultRoadGivesEachOfItsCharactersOnce) {
    const StarRoadConfig road;
    const auto& steps = road.Steps().value;
    ASSERT_EQ(steps.size(), 89u);
    EXPECT_EQ(steps.back().TotalCrownsRequired(), 21020);
    EXPECT_EQ(steps[3].currencyPrize, Currency_Data(4, CurrencyType::Gems));
    ASSERT_EQ(road.Characters().value.size(), 44u);
    for (const auto& [id, category] : road.Characters().value) {
        // Compares the count with a truth value: a character of the road must occur in exactly one
        // step, and one of another category in none.
        EXPECT_EQ(std::ranges::count(steps, id, &StarRoadStepData::characterId),
                  category == CharacterCategory::StarRoad)
            << id;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ConfigsTest, AConfiguredRoadIsSortedAndAnUnusableOneReplaced) {
    // The steps are given in the wrong order. Once sorted by index, the one with the prize comes
    // first, and the crowns add up along the road to 30 + 5 = 35.
    const StarRoadConfig road{.stepsJson = R"({"value": [{"index": 2, "crownsRequired": 5, "rankId": "last"},
        {"index": 1, "crownsRequired": 30, "currencyPrize": {"currencyType": 1, "quantity": 9}}]})"};
    ASSERT_EQ(road.Steps().value.size(), 2u);
    EXPECT_EQ(road.Steps().value[0].currencyPrize, Currency_Data(9, CurrencyType::Gems));
    EXPECT_EQ(road.Steps().value[1].TotalCrownsRequired(), 35);

    for (const char* document : {"", "{", R"({"value": []})"}) {
        const StarRoadConfig broken{.stepsJson = document, .charactersJson = document};
        EXPECT_EQ(broken.Steps().value.size(), 89u);
        EXPECT_EQ(broken.Characters().value.size(), 44u);
        // One error for the steps and one for the characters. Taking them also empties the list,
        // so every pass starts from zero.
        EXPECT_EQ(TakeErrors().size(), 2u);
    }
}

} // namespace
} // namespace game
