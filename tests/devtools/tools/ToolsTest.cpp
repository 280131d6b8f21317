/*
 * Checks three tools: one groups map objects by size and renames them, one counts objects by daily
 * mission type, and one collects the letters of a language from a phrase table. AddObject makes a
 * named object with the data a case needs. The fixture gathers log lines of every level, because
 * the counter and the letter getter also report their results there.
 */
#include "devtools/tools/DMObjectsCounter.h"
#include "devtools/tools/MapCreationUtility.h"
#include "devtools/tools/OrientalFontGetter.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/localization/PhraseTable.h"
#include "match/core/maps/LevelCurrency.h"
#include "match/core/objects/FallingObject.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

class ToolsTest : public EngineTest {
protected:
    ToolsTest() {
        engine::Log::Written.Connect(
            this, [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    FallingObject& AddObject(std::string name, FallingObjectData data) {
        return engine::World::Create(std::move(name)).Add<FallingObject>(std::move(data));
    }

    std::vector<std::string> lines;
};

TEST_F(ToolsTest, GroupingTwiceLeavesOneSizeTagPerName) {
    FallingObject& car = AddObject("Car", {.sizeRequired = 3});
    // Already carries a tag, and one for another size, so the run must replace size_07 with
    // size_12 instead of adding a second.
    FallingObject& tower = AddObject("Tower [size_07]", {.sizeRequired = 12});
    FallingObject& coin = AddObject("Coin", {.sizeRequired = 1, .coinsValue = 1});
    FallingObject& spinning = AddObject("Spinner", {.sizeRequired = 1});
    // Has no coin value set, so it is this component that keeps it out of the grouping.
    spinning.Object().Add<PickableCurrencyAnimation>();
    auto& utility = engine::World::Create("utility").Add<MapCreationUtility>();

    for (int run = 0; run < 2; ++run) {
        utility.GroupAndRenameObjects();
        EXPECT_EQ(car.Object().Name(), "Car [size_03]");
        EXPECT_EQ(tower.Object().Name(), "Tower [size_12]");
    }
    ASSERT_EQ(utility.parents.size(), 11u);
    EXPECT_EQ(utility.parents[0]->Name(), "Size_00");
    EXPECT_EQ(utility.parents[10]->Name(), "Size_10");
    EXPECT_EQ(car.Object().Parent(), utility.parents[3].Get());
    // Too big for the parents there are: the last one takes it, and counts it.
    EXPECT_EQ(tower.Object().Parent(), utility.parents[10].Get());
    // Twenty counters stand against 11 parents: size 3 counts at index 3, while size 12 is held to
    // the last parent and counts at 10. Both stay at 1 after two runs, so each run counts afresh.
    std::vector<int> expected(20, 0);
    expected[3] = expected[10] = 1;
    EXPECT_EQ(utility.objectsPerSize, expected);
    // Coins and spinning currency stay as they were.
    EXPECT_EQ(coin.Object().Name(), "Coin");
    EXPECT_EQ(spinning.Object().Parent(), nullptr);
}

TEST_F(ToolsTest, CountsByDailyMissionTypeNoneIncluded) {
    AddObject("tree", {.dmType = DMObjectType::Trees});
    AddObject("pine", {.dmType = DMObjectType::Trees});
    AddObject("bench", {});
    AddObject("lamp", {});
    AddObject("crate", {});
    auto& counter = engine::World::Create("counter").Add<DMObjectsCounter>();
    // A new counter looks for None, the type of the three objects whose data leaves it unset.
    EXPECT_EQ(counter.Count(), 3);
    EXPECT_EQ(lines.back(), "None 3");
    counter._type = DMObjectType::Trees;
    EXPECT_EQ(counter.Count(), 2);
    EXPECT_EQ(lines.back(), "Trees 2");
    // A tree already swallowed is switched off.
    AddObject("oak", {.dmType = DMObjectType::Trees}).Object().SetActive(false);
    EXPECT_EQ(counter.Count(), 2);
    counter._type = DMObjectType::Robots;
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(ToolsTest, LettersOfOneLanguageOnceInFirstSeenOrder) {
    PhraseTable table;
    table.Add("a.json",
              R"({"A": {"English": "Go", "Chinese": "开始开"}, "B": {"Chinese": "始终", "Japanese": "終"},
                            "C": {"English": "Only"}})");
    auto& getter = engine::World::Create("font").Add<OrientalFontGetter>();
    // 开 comes twice in one text and 始 in both, yet each is kept once. The Japanese 終 is another
    // character and stays out.
    EXPECT_EQ(getter.GetLetters(table), "开始终");
    EXPECT_EQ(lines.back(), "Chinese characters: 开始终");
    getter.lang = "Klingon";
    EXPECT_EQ(getter.GetLetters(table), "");
}

} // namespace
