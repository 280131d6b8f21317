/*
 * Checks the endless mode's score keeping: whole-number arithmetic, saved counters, balance
 * defaults, and the course from a won level through its claim to the next one. Open builds the
 * scene, and Won goes on to a level waiting for its claim. AddPoints fills LevelPoints until the
 * requirement stops play; ClaimPoints moves that progress into Points and raises the level, and
 * play resumes as the zoom begins. Tests of loading write the preferences before Open, because the
 * game reads them as it starts.
 */
#include "endless/core/GameManager.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/entry/EndlessModeButton.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/Stage.h"
#include "engine/storage/Preferences.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace game::endless {
namespace {

using engine::Preferences;
using engine::World;

// Held in 64 bits, so that INT32_TOP + 1 in the tests below does not overflow.
constexpr std::int64_t INT32_TOP = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t INT64_TOP = std::numeric_limits<std::int64_t>::max();

TEST(EndlessWholeValuesTest, ProductsTruncateTowardZeroAndSaturateAtBothEnds) {
    struct Case {
        std::int64_t value;
        float factor;
        std::int64_t product;
    };
    // 15 x 1.5 is 22.5 and loses its half toward zero, so the negative twin gives -22, not -23.
    // Products past the 64-bit range stop at its ends, infinity included, and a factor that is not
    // a number gives 0.
    for (const Case c : {Case{15, 1.5f, 22},
                         {-15, 1.5f, -22},
                         {3'000'000'000, 2, 6'000'000'000},
                         {INT64_TOP, 2, INT64_TOP},
                         {INT64_TOP, -2, std::numeric_limits<std::int64_t>::min()},
                         {1, std::numeric_limits<float>::infinity(), INT64_TOP},
                         {1, std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(TruncatedProduct(c.value, c.factor), c.product) << c.value << " x " << c.factor;
    }
}

TEST(EndlessWholeValuesTest, EachRequirementIsTruncatedAndStopsAtTheLargest32BitValue) {
    struct Case {
        std::int64_t required;
        std::int64_t next;
    };
    // 1'431'655'765 x 1.5 is 2'147'483'647.5, which truncates to exactly the 32-bit limit, so it
    // is the largest requirement that gets there without being capped. One already above the limit
    // is brought down to it.
    for (const Case c : {Case{100, 150},
                         {15, 22},
                         {1'431'655'765, 2'147'483'648 - 1},
                         {INT32_TOP, INT32_TOP},
                         {5'000'000'000, INT32_TOP}}) {
        EXPECT_EQ(GameManager::NextRequirement(c.required, 1.5f), c.next) << c.required;
    }
}

class EndlessStateTest : public EngineTest {
protected:
    /// Where a level-up reports itself.
    DesktopJavaSide java{"common"};

    GameManager& Open() {
        engine::SceneObject& root = World::Create("endless");
        // Added before the game, which takes its first requirement from the current balance.
        root.AddChild<BalanceManager>("balance");
        auto& game = root.AddChild<GameManager>("game");
        RunFrames();
        return game;
    }

    /// A level of 100 stars, won and waiting for its claim.
    GameManager& Won() {
        GameManager& game = Open();
        // Relies on a starting requirement of 100: 60 must not win yet, and 40 more must.
        game.AddPoints(60);
        EXPECT_FALSE(game.IsWaitingForClaim());
        game.AddPoints(40);
        EXPECT_TRUE(game.IsWaitingForClaim()) << "exactly the requirement wins";
        return game;
    }
};

TEST_F(EndlessStateTest, AFirstOpeningStartsAtLevelOneWithTheBalancesRequirement) {
    const GameManager& game = Open();
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.Points, 0);
    EXPECT_EQ(game.LevelPoints, 0);
    EXPECT_EQ(game.PointsToCompleteLevel, BalanceManager::Current().StartRequiredPoints);
    EXPECT_TRUE(game.CanPlay);
}

TEST_F(EndlessStateTest, CountersBeyond32BitsAreSavedAndReadWhole) {
    // INT32_TOP + 1 is the first value that a 32-bit save would spoil.
    for (const std::int64_t value :
         {std::int64_t{0}, INT32_TOP, INT32_TOP + 1, std::int64_t{-5'000'000'000}, INT64_TOP}) {
        SaveWhole(keys::POINTS, value);
        EXPECT_EQ(LoadWhole(keys::POINTS), value);
    }
    SaveWhole(keys::POINTS, 7'000'000'000);
    SaveWhole(keys::LEVEL_POINTS, 3'000'000'000);
    SaveWhole(keys::REQUIRED_POINTS, 2'000'000'000);
    // Restart drops the scene but keeps the preferences, so Open has to read the counters back
    // from the save.
    Restart();
    const GameManager& game = Open();
    EXPECT_EQ(game.Points, 7'000'000'000);
    EXPECT_EQ(game.LevelPoints, 3'000'000'000);
    EXPECT_EQ(game.PointsToCompleteLevel, 2'000'000'000);
}

TEST_F(EndlessStateTest, AnUnreadableCounterReadsAsAbsent) {
    Preferences::SetString(keys::POINTS, "lots");
    // A word holds no number, so the load gives nothing and the game starts from 0.
    EXPECT_EQ(LoadWhole(keys::POINTS), std::nullopt);
    EXPECT_EQ(Open().Points, 0);
}

TEST_F(EndlessStateTest, OutOfRangeSavesReadAsSafeValuesAndKeepTheRest) {
    struct Case {
        std::string_view key;
        std::int64_t saved;
        // A pointer to the member under test, so that one loop can check three different fields.
        std::int64_t GameManager::*field;
        std::int64_t expected;
    };
    const std::int64_t start = BalanceManager::Current().StartRequiredPoints;
    const Case cases[] = {{keys::REQUIRED_POINTS, 0, &GameManager::PointsToCompleteLevel, start},
                          {keys::REQUIRED_POINTS, -40, &GameManager::PointsToCompleteLevel, start},
                          {keys::POINTS, -100, &GameManager::Points, 0},
                          {keys::LEVEL_POINTS, -1, &GameManager::LevelPoints, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", test.key, test.saved));
        // The old scene goes before the preferences are cleared, so that nothing it might save on
        // its way out reaches the next case.
        Restart();
        Preferences::DeleteAll();
        // Written before the case's own key: when that key is POINTS itself, the -100 must replace
        // the 77.
        SaveWhole(keys::POINTS, 77);
        SaveWhole(test.key, test.saved);
        const GameManager& game = Open();
        EXPECT_EQ(game.*test.field, test.expected);
        // Taken as they stand, the saved requirements of 0 and -40 would already be met by 0
        // points.
        EXPECT_FALSE(game.IsWaitingForClaim()) << "a broken save wins nothing";
        EXPECT_EQ(game.Points, test.key == keys::POINTS ? 0 : 77) << "the rest of the save is kept";
    }
    for (const std::int64_t level : {std::int64_t{0}, std::int64_t{-5}}) {
        Restart();
        Preferences::DeleteAll();
        SaveWhole(keys::LEVEL, level);
        EXPECT_EQ(Open().Level, 1) << level;
    }
}

TEST_F(EndlessStateTest, TheHomesBarStaysFiniteWithABrokenRequirement) {
    SaveWhole(keys::LEVEL_POINTS, 30);
    for (const std::int64_t required : {std::int64_t{0}, std::int64_t{-8}}) {
        SaveWhole(keys::REQUIRED_POINTS, required);
        // The result equals 30 / 1: the bar divides as if the broken requirement were 1.
        EXPECT_FLOAT_EQ(EndlessModeButton::SavedProgress(), 30) << required;
    }
}

TEST(EndlessBalanceTest, NumbersThatWouldBreakTheModeTakeTheirDefaults) {
    const BalanceSettings defaults;
    BalanceSettings broken;
    broken.StartRequiredPoints = 0;
    // Even exactly 1 is refused, as requirements would then never grow from level to level.
    broken.RequiredPointsMultiplier = 1;
    broken.SizePriceMultiplier = 0.5f;
    broken.coinVsGemChance = 1.5f;
    broken.LuckMaxValue = -0.1f;
    // These two are wrong only against each other, 2 over 1.5, so both go back to their defaults
    // together. The two angles below are such a pair as well.
    broken.SpawnMinValue = 2;
    broken.StartCooldown = 1.5f;
    broken.minAngle = 10;
    broken.maxAngle = 5;
    broken.SizeStartPrice = 20;
    BalanceManager::KeepSafe(broken);
    EXPECT_EQ(broken.StartRequiredPoints, defaults.StartRequiredPoints);
    EXPECT_EQ(broken.RequiredPointsMultiplier, defaults.RequiredPointsMultiplier);
    EXPECT_EQ(broken.SizePriceMultiplier, defaults.SizePriceMultiplier);
    EXPECT_EQ(broken.coinVsGemChance, defaults.coinVsGemChance);
    EXPECT_EQ(broken.LuckMaxValue, defaults.LuckMaxValue);
    EXPECT_EQ(std::pair(broken.SpawnMinValue, broken.StartCooldown),
              std::pair(defaults.SpawnMinValue, defaults.StartCooldown));
    EXPECT_EQ(std::pair(broken.minAngle, broken.maxAngle), std::pair(defaults.minAngle, defaults.maxAngle));
    EXPECT_EQ(broken.SizeStartPrice, 20) << "a number in range is kept";

    BalanceSettings fine;
    fine.coinVsGemChance = 1;
    fine.SpawnMinValue = fine.StartCooldown;
    BalanceManager::KeepSafe(fine);
    EXPECT_EQ(fine.coinVsGemChance, 1);
    EXPECT_EQ(fine.SpawnMinValue, fine.StartCooldown) << "the edges are in range";
}

TEST_F(EndlessStateTest, AClaimPaysTheWholeProgressOnceAndTheLevelGoesUpOnce) {
    GameManager& game = Won();
    game.AddPoints(30);
    EXPECT_EQ(game.LevelPoints, 130) << "the excess stays";
    EXPECT_FALSE(game.CanPlay);
    game.ClaimPoints(false);
    // Only the first claim counts; the repeat and the one with true must neither pay again nor
    // raise the level further.
    game.ClaimPoints(false);
    game.ClaimPoints(true);
    EXPECT_EQ(game.Points, 130);
    EXPECT_EQ(game.LevelPoints, 0);
    EXPECT_EQ(game.Level, 2);
    const std::int64_t next =
        GameManager::NextRequirement(100, BalanceManager::Current().RequiredPointsMultiplier);
    EXPECT_EQ(game.PointsToCompleteLevel, next);
    // The claim itself has saved these: no time has passed yet, and the zoom is still to come.
    EXPECT_EQ(LoadWhole(keys::POINTS), 130);
    EXPECT_EQ(LoadWhole(keys::LEVEL), 2);
    EXPECT_EQ(LoadWhole(keys::REQUIRED_POINTS), next);

    // Long enough for the whole level-up, the second before the zoom and the zoom itself.
    RunSeconds(2.5);
    EXPECT_TRUE(game.CanPlay) << "the zoom has begun";
    EXPECT_FALSE(game.IsLevellingUp()) << "and ended";
}

TEST_F(EndlessStateTest, ALevelUpMovesTheRingsOnKeepsFourEarlierOnesAndShrinksTheHoleAboutTheOrigin) {
    GameManager& game = Won();
    engine::SceneObject& field = World::Create("field");
    // Refs turn false when their object is destroyed, which is how the test sees the oldest ring
    // go.
    std::vector<engine::Ref<Stage>> rings;
    for (int i = 0; i < 6; ++i) {
        rings.emplace_back(field.AddChild<Stage>(fmt::format("ring{}", i)));
    }
    // Starts with the full four earlier rings, so that this level-up has to push one out.
    game.PreviousStages = {rings[0], rings[1], rings[2], rings[3]};
    game.CurrentStage = rings[4];
    game.NextStage = rings[5];
    auto& hole = field.AddChild<EndlessHole>("hole");
    hole.Object().SetPosition({4, 0, 8});
    hole.Speed = 2;
    game.Player = hole;
    RunFrames();

    game.ClaimPoints(false);
    EXPECT_EQ(game.CurrentStage, rings[5]);
    EXPECT_EQ(game.PreviousStages.size(), 5u) << "five during the second before the zoom";
    RunSeconds(2.5);
    EXPECT_FALSE(rings[0]) << "the oldest ring goes";
    EXPECT_EQ(game.PreviousStages.size(), 4u);
    EXPECT_EQ(game.PreviousStages.back(), rings[4]);
    EXPECT_TRUE(rings[5]->IsActive());
    // Scale, position and speed all take the factor 0.75: the hole goes from (4, 0, 8) to (3, 0,
    // 6), and its speed from 2 to 1.5.
    EXPECT_NEAR(rings[4]->Object().LocalScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(hole.Object().WorldScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(hole.Object().Position().x, 3, 1e-3f);
    EXPECT_NEAR(hole.Object().Position().z, 6, 1e-3f);
    EXPECT_FLOAT_EQ(hole.Speed, 1.5f);
    // The hole must be under its old parent again, and no Scaler object may be left at the root.
    EXPECT_EQ(hole.Object().Parent(), &field) << "back where it was";
    EXPECT_EQ(World::MainScene().Root().FindChild("Scaler"), nullptr);
}

TEST_F(EndlessStateTest, AGainWhileThePanelIsUpWinsAgainButAGainDuringTheLevelUpWaitsForTheNextLevel) {
    GameManager& game = Won();
    game.AddPoints(5);
    EXPECT_TRUE(game.IsWaitingForClaim()) << "won once more, still one claim";
    game.ClaimPoints(false);
    // More than the next level needs, but given during the level-up, so the win has to wait until
    // the zoom is over.
    game.AddPoints(400);
    EXPECT_TRUE(game.IsLevellingUp()) << "no win in the middle of the level-up";
    RunSeconds(2.5);
    EXPECT_TRUE(game.IsWaitingForClaim()) << "the next level is won as the zoom ends";
    // The second win does not raise the level before its own claim.
    EXPECT_EQ(game.Level, 2);
}

TEST_F(EndlessStateTest, ALevelLeftWonBeforeItsClaimIsWonAgainAsTheSceneOpens) {
    // No requirement is saved, so the starting one of 100 applies and 150 is already enough, as if
    // the game had been left between win and claim.
    SaveWhole(keys::LEVEL_POINTS, 150);
    GameManager& game = Open();
    RunFrames(2);
    EXPECT_TRUE(game.IsWaitingForClaim());
    EXPECT_FALSE(game.CanPlay);
}

TEST_F(EndlessStateTest, LosingTheFocusSavesTheBalanceTheProgressAndTheLastMomentOnline) {
    GameManager& game = Open();
    // Written straight into the fields, so that it is the loss of focus that has to save them.
    game.Points = 4'000'000'000;
    game.LevelPoints = 12;
    engine::Application::Get().SetFocus(false);
    RunFrames();
    EXPECT_EQ(LoadWhole(keys::POINTS), 4'000'000'000);
    EXPECT_EQ(LoadWhole(keys::LEVEL_POINTS), 12);
    EXPECT_EQ(SecondsSinceLastOnline(), 0);
    // The focus belongs to the whole application, so it is given back for the tests that follow.
    engine::Application::Get().SetFocus(true);
}

TEST_F(EndlessStateTest, AnUnreadableLastMomentOnlineReadsAsAbsent) {
    // First no moment is saved at all, then one that cannot be read. Both give nullopt and not 0,
    // which would mean online just now.
    EXPECT_EQ(SecondsSinceLastOnline(), std::nullopt);
    Preferences::SetString(keys::LAST_ONLINE, "yesterday-ish");
    EXPECT_EQ(SecondsSinceLastOnline(), std::nullopt);
}

} // namespace
} // namespace game::endless
