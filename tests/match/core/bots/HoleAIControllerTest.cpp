/*
 * Runs one AI-controlled hole of level 4 through choosing items, choosing prey, hunting and
 * meeting walls. The hole has its speed set to zero, so distances change only when a test moves
 * something, until the wall test gives it back its speed. Time passes through RunFrames,
 * RunSeconds and RunUntil, after which the tests read the controller's state, the ribbons on the
 * hole and the danger set kept by the recording flow.
 */
#include "match/core/bots/HoleAIController.h"

#include "engine/render/effects/Ribbon.h"
#include "match/core/bots/BotTest.h"

namespace {

using namespace engine;
using namespace game;

class HoleAIControllerTest : public BotTest {
protected:
    HoleAIControllerTest() {
        // These delays set the timings expected below: a hunt lasts about 3 seconds, and about 1
        // second of peace has to pass before one begins.
        config->rebornAIConfig = {
            .HuntModeDelay = 3, .PeaceModeDelay = 1, .PlayerTargetInterestMultiplier = 1};
        hole = AddStillHole(1, 4);
        ai = hole->Object().Add<HoleAIController>();
    }

    bool IsHunting() const { return ai->CurrentStateType() == AiStateType::Hunt; }
    bool HasLasers() const {
        return std::ranges::any_of(hole->Object().GetAllInChildren<Ribbon>(), &Ribbon::IsRunning);
    }

    Ref<Hole> hole;
    Ref<HoleAIController> ai;
};

TEST_F(HoleAIControllerTest, ItemsComeFromTheHundredFurthestOrInRunsFromTheHundredNearest) {
    // Items stand 1.5 apart from x = 10, so (x - 10) / 1.5 recovers the index. The furthest
    // hundred are 150 to 249 and the nearest 0 to 99; the limits 145 and 105 leave room for the
    // few already removed.
    for (int i = 0; i < 250; ++i) {
        AddBait({10 + 1.5f * static_cast<float>(i), 0, 0});
    }
    /// Its rank by distance, give or take those taken before.
    const auto takeItem = [&] {
        RunUntil([&] { return ai->CurrentStateType() == AiStateType::Eat; }, 1);
        const float x = ai->State().OptimalItem->Object().Position().x;
        ai->State().OptimalItem->DisableObject();
        // RunUntil tests its condition before running a frame, so without this one the next take
        // could return at once with the item just disabled.
        RunFrames();
        return (x - 10) / 1.5f;
    };
    RebornAIConfig& tuning = config->rebornAIConfig;
    tuning.MinNearestItemTargetAmount = tuning.MaxNearestItemTargetAmount = 4;
    EXPECT_GT(takeItem(), 145);
    tuning.NearestItemInterestPercent = 1;
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(takeItem(), 105);
        // The interest drops to zero after the first near item, yet the next three are near as
        // well: a run of four, once begun, is finished.
        tuning.NearestItemInterestPercent = 0;
    }
    EXPECT_GT(takeItem(), 145);
}

TEST_F(HoleAIControllerTest, PreyIsNearAndOnlyJustSmallerUnlessThePlayerIsWeighted) {
    Hole& player = AddStillHole(0, 1, {20, 0, 0});
    const Hole& first = AddStillHole(2, 3, {0, 0, 20});
    AddStillHole(3, 3, {0, 0, -20});
    AddStillHole(4, 4, {-9, 0, 0});
    AddStillHole(5, 3, {-44, 0, 0});
    RunSeconds(0.3);
    // The three are the player and the two level 3 holes at distance 20. The level 4 hole is no
    // smaller than the hunter, and the one 44 away is too far.
    EXPECT_EQ(ai->State().AggressionByHoles.size(), 3);
    EXPECT_EQ(ai->State().OptimalHuntTarget, &first);

    config->rebornAIConfig.PlayerTargetInterestMultiplier = 1.5f;
    RunSeconds(0.3);
    // The extra weight does not pull the hunter off a target it already has. Once that target is
    // destroyed, the player wins over the level 3 hole at the same distance.
    EXPECT_EQ(ai->State().OptimalHuntTarget, &first);
    first.Object().Destroy();
    RunSeconds(0.3);
    EXPECT_EQ(ai->State().OptimalHuntTarget, &player);
}

TEST_F(HoleAIControllerTest, HoweverAHuntEndsTheLasersAndTheWarningGo) {
    Hole& player = AddStillHole(0, 1, {100, 0, 0});
    const struct {
        const char* name;
        std::function<void()> happen;
        double seconds;
    } endings[] = {{"escaped",
                    [&] {
                        player.Object().SetPosition({100, 0, 0});
                    },
                    0.2},
                   {"caught up", [&] { player.SetLevel(4); }, 0},
                   {"tired", [] {}, 2.1}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        player.Object().SetPosition({100, 0, 0});
        player.SetLevel(1);
        // Longer than the 1 second of peace, so that the next hunt can start almost at once.
        RunSeconds(1.5);
        player.Object().SetPosition({20, 0, 0});
        EXPECT_LT(RunUntil([&] { return IsHunting(); }), 0.4);
        RunSeconds(1);
        EXPECT_TRUE(HasLasers());
        EXPECT_EQ(flow.dangers, std::set{1});

        ending.happen();
        EXPECT_NEAR(RunUntil([&] { return !IsHunting(); }), ending.seconds, 0.15);
        EXPECT_FALSE(HasLasers());
        EXPECT_TRUE(flow.dangers.empty());
    }
}

TEST_F(HoleAIControllerTest, TurningFromThePlayerToABotEndsTheWarningButNotTheHunt) {
    const Hole& player = AddStillHole(0, 1, {20, 0, 0});
    EXPECT_NEAR(RunUntil([&] { return IsHunting(); }), 1.1, 0.15);
    AddStillHole(2, 1, {0, 0, 20});
    player.Object().SetPosition({100, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(IsHunting() && HasLasers());
    EXPECT_TRUE(flow.dangers.empty());
}

TEST_F(HoleAIControllerTest, AWallTurnsAWalkAndStopsAMeal) {
    for (const Vec3& side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        AddWall(side * 15.0f);
    }
    hole->SetSpeedMultiplier(1);
    float walked = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 before = hole->CurrentPosition();
        RunFrames();
        walked += glm::distance(before, hole->CurrentPosition());
        ASSERT_LT(std::max(std::abs(before.x), std::abs(before.z)), 15);
    }
    // The longest straight line inside a 30 by 30 box is about 42, so 75 cannot be covered without
    // turning.
    EXPECT_GT(walked, 75);

    hole->Object().SetPosition(Vec3(0));
    AddBait({40, 0, 0});
    RunSeconds(4);
    // The bait lies beyond the wall at 15. The hole, 8 across at level 4, halts 0.4 of its width
    // short of it, at 11.8.
    EXPECT_NEAR(hole->CurrentPosition().x, 15 - 0.4 * 8, 0.2);
}

} // namespace
