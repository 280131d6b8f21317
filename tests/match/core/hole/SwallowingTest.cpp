/*
 * Drops props, people and towers around moving or still holes and checks which are captured, which
 * are left standing and which layer each ends up on. The tests place holes and things through the
 * fixture, let simulated time pass with Drive, RunFrames or RunSeconds, then read match->captures,
 * which holds the player id of the capturing hole, one entry per thing. That list is shared and
 * keeps growing, so tests that loop over several rounds empty it or expect it to be empty. Bodies
 * awake after a wait count as a disturbance, and a Ref that has turned null means the thing is
 * gone.
 */
#include "engine/core/Random.h"
#include "engine/core/Vectors.h"
#include "foundation/features/FeatureManager.h"
#include "match/core/MatchLayers.h"
#include "support/HoleFieldTest.h"

using namespace engine;
using namespace game;

namespace {

class SwallowingTest : public HoleFieldTest {
protected:
    // What one run of the crowded square left behind. The defaulted comparison is exact, floats
    // included, so two runs are equal only if each survivor stopped at the very same position.
    struct Outcome {
        std::vector<Vec3> positions;
        int captures = 0;
        float highestLift = 0;

        bool operator==(const Outcome&) const = default;
    };

    // Allows 3 cm of drift and almost no tilt: an up vector with y of 0.9999 leans by about 0.8
    // degrees.
    static void ExpectStandingAt(const FallingObject& thing, Vec3 place) {
        EXPECT_LT(glm::distance(thing.Object().Position(), place), 0.03f) << thing.Object().Name();
        EXPECT_GT(thing.Object().Up().y, 0.9999f) << thing.Object().Name();
    }

    // Sets out a 12 by 12 grid, 5 apart, from -27.5 to 27.5 on both axes. Returns Refs, not plain
    // references, because many of the things are destroyed while the caller still holds the list.
    std::vector<Ref<Collider>> FillSquare() {
        const std::array models{"test_crate", "basic_person", "basic_tree", "basic_car"};
        std::vector<Ref<Collider>> things;
        for (int i = 0; i < 144; ++i) {
            const int kind = Random::Range(0, 4);
            // Integer arithmetic picks column and row: i = 13 gives column 1 and row 1, so x and z
            // are both -22.5.
            const Vec3 place(i % 12 * 5 - 27.5f, 0, i / 12 * 5 - 27.5f);
            // The index doubles as the size needed, raised to at least 1: crate and person need 1,
            // tree 2, car 3.
            things.emplace_back(AddThing(models[kind], place, {.sizeRequired = std::max(kind, 1)},
                                         Random::Range(0.0f, 360.0f))
                                    .Object()
                                    .Get<Collider>());
        }
        return things;
    }

    /// Four holes on the same layers, circling through each other and a square full of things.
    Outcome PlayCrowdedSquare() {
        const auto things = FillSquare();
        const std::array holes{&AddHole(1, 1), &AddHole(2, 2), &AddHole(3, 3), &AddHole(4, 5)};
        Outcome outcome;
        for (int frame = 0; frame < 420; ++frame) {
            for (Hole* hole : holes) {
                // Odd players circle at 45 degrees a second and even ones at 38 the other way, on
                // radii of 12, 15, 18 and 21, so their openings keep meeting in new ways.
                const float turn = (hole->PlayerId() % 2 ? 45.0f : -38.0f) * Time::Now();
                hole->Object().SetPosition(FromYaw(turn) * FORWARD * (9 + 3.0f * hole->PlayerId()));
            }
            RunFrames();
            for (const auto& thing : things) {
                // A captured thing counts as 0, and the maximum starts at 0, so sinking things
                // never hide a lift.
                outcome.highestLift = std::max(outcome.highestLift, thing ? thing->WorldBounds().min.y : 0);
            }
        }
        // The holes go first and the square then gets five seconds, so that whatever was half-way
        // down is either captured or back on the ground before survivors are counted.
        std::ranges::for_each(holes, [](Hole* hole) { hole->Die(false); });
        RunSeconds(5);
        for (const auto& thing : things) {
            if (thing) {
                EXPECT_GT(thing->WorldBounds().min.y, -0.03f);
                outcome.positions.push_back(thing->Object().Position());
            }
        }
        // Takes the whole list, so the count is right only if the match had no captures before
        // this run.
        outcome.captures = std::ssize(match->captures);
        return outcome;
    }
};

TEST_F(SwallowingTest, WhatFitsIsEatenByAPassAtFullSpeed) {
    const std::pair<const char*, int> cases[] = {{"test_crate", 1}, {"basic_person", 1},
                                                 {"basic_tree", 2}, {"basic_car", 3},
                                                 {"test_tower", 5}, {"basic_person", 19}};
    for (const auto& [model, level] : cases) {
        for (const float yaw : {0.0f, 40.0f, 90.0f}) {
            SCOPED_TRACE(fmt::format("{} at level {}, turned by {}", model, level, yaw));
            // The hole starts clear of the thing on one side and ends clear on the other: at level
            // 5 it runs from x = -9 to 17. The thing needs exactly the hole's level.
            Hole& hole = AddHole(3, level, {-level - 4, 0, 0});
            const Ref<FallingObject> thing = AddThing(model, Vec3(0), {.sizeRequired = level}, yaw);
            int eaten = 0;
            // Adds 1 only when the eater is this round's hole, so being eaten twice or by another
            // hole would show.
            thing->Behaviour()->Eaten.Connect(this, [&](Hole& by) { eaten += &by == &hole; });

            Drive(hole, {level + 12, 0, 0});
            RunSeconds(5);

            // Exchanging empties the list for the next of the 18 rounds.
            EXPECT_EQ(std::exchange(match->captures, {}), std::vector{3});
            EXPECT_EQ(eaten, 1);
            EXPECT_FALSE(thing);
            hole.Object().Destroy();
        }
    }
}

// Three crates are each barred for a different reason: one needs size 6 against level 5, the other
// two carry flags that bar them in chase mode. No awake body means that the hole has not touched
// them at all, which is stricter than finding no capture.
TEST_F(SwallowingTest, WhatAHoleMayNotTakeIsNotEvenStirred) {
    Hole& hole = AddHole(1, 5);
    // Over the rim: were its middle over the opening, it would be shoved back to the edge.
    AddThing("test_crate", {-5.4f, 0, 0}, {.sizeRequired = 6});
    AddThing("test_crate", {0, 0, 0}, {.onlyForPlayer = true});
    AddThing("test_crate", {2, 0, 0}, {.canBeTransparent = true});
    hole.SetMode(HoleModeEnum::ChaseMode);
    RunSeconds(0.2);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    hole.SetMode(HoleModeEnum::NormalMode);
    hole.SetBot(false);
    // The mode no longer bars the two flagged crates, so the cork alone must keep them asleep
    // here.
    hole.Corked = true;
    RunSeconds(0.2);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    hole.Corked = false;
    RunSeconds(1);
    // The two flagged crates go down; the one that needs size 6 stays.
    EXPECT_EQ(match->captures.size(), 2u);
}

TEST_F(SwallowingTest, ALongThingBridgesTheHoleUntilItGrows) {
    Hole& hole = AddHole(0, 2);
    const FallingObject& plank = AddThing("test_plank");
    RunSeconds(3);
    ExpectStandingAt(plank, Vec3(0));

    // The plank was never barred by its size requirement, it merely spanned the opening, so growth
    // alone has to bring it down.
    hole.SetLevel(4, true);
    RunSeconds(1.5);
    EXPECT_EQ(match->captures, std::vector{0});
}

TEST_F(SwallowingTest, WhatIsTooBigIsShovedAlongTheRimAndNeverHangsOverThePit) {
    const std::pair<const char*, int> cases[] = {
        {"test_crate", 3}, {"test_plank", 2}, {"basic_car", 2}, {"test_tower", 4}, {"test_tower", 7}};
    for (const auto& [model, level] : cases) {
        SCOPED_TRACE(fmt::format("{} at level {}", model, level));
        Hole& hole = AddHole(3, level, {-level - 8, 0, 0.5f});
        // Size 9 is above every level in the table, so no hole here may take it. The turn and the
        // hole's offset of 0.5 in z keep the push from being head-on.
        const Ref<FallingObject> thing = AddThing(model, Vec3(0), {.sizeRequired = 9}, 30);
        const float radius = hole.Size() / 2;
        float deepest = 0;
        // Moves in half-unit steps so that the depth is sampled all along the pass, not just at
        // its end.
        while (hole.Object().Position().x < level + 8) {
            Drive(hole, hole.Object().Position() + RIGHT * 0.5f);
            const float distance =
                glm::length(ToVector2(thing->Object().Position() - hole.Object().Position()));
            // How far the thing's middle lies inside the rim: with a radius of 3 and a distance of
            // 2.8 it is 0.2. Outside the rim the value is negative and the 0 stands.
            deepest = std::max(deepest, radius - distance);
        }
        RunSeconds(2);

        EXPECT_LT(deepest, 0.5f) << "its middle came over the pit";
        EXPECT_GT(thing->Object().Position().x, 1) << "the rim pushed it along";
        EXPECT_NEAR(thing->Object().Position().y, 0, 0.03f);
        EXPECT_GT(thing->Object().Up().y, 0.99f);
        EXPECT_EQ(thing->Object().GetLayer(), MatchLayers::OnGround());
        EXPECT_TRUE(match->captures.empty());
        hole.Object().Destroy();
        thing->Object().Destroy();
        RunFrames();
    }
}

TEST_F(SwallowingTest, ATowerThatLeansIntoATightHoleWorksItsWayDown) {
    AddHole(0, 4, {-2, 0, 0.5f});
    const FallingObject& tower = AddThing("test_tower", Vec3(0), {}, 20);
    float lean = 0;
    // The time limit makes a tower that jams fail the checks below instead of looping forever.
    while (match->captures.empty() && Time::Now() < 8) {
        RunFrames();
        // Rounding can put the up vector's y just above 1, where acos gives no number, hence the
        // cap.
        lean = std::max(lean, glm::degrees(std::acos(std::min(tower.Object().Up().y, 1.0f))));
    }
    EXPECT_GT(lean, 15);
    EXPECT_EQ(match->captures, std::vector{0});
}

TEST_F(SwallowingTest, WhatAHoleOnlyGrazesStaysPutAndGoesBackToRest) {
    Hole& hole = AddHole(0, 5, {-20, 0, 0});
    const std::array things{&AddThing("test_tower", {0, 0, 7}), &AddThing("test_crate", {0, 0, -5.4f}),
                            &AddThing("basic_tree", {9, 0, 5.9f}), &AddThing("basic_car", {9, 0, -6.5f})};
    std::vector<Vec3> places;
    std::ranges::transform(things, std::back_inserter(places),
                           [](auto* thing) { return thing->Object().Position(); });

    Drive(hole, Vec3(0));
    RunSeconds(3);
    // The hole has moved the tower to its own layer although the tower still stands; once the hole
    // has left, the layer must be given back.
    EXPECT_EQ(things[0]->Object().GetLayer(), MatchLayers::InHole(0));
    Drive(hole, {30, 0, 0});
    RunSeconds(1);

    for (std::size_t i = 0; i < things.size(); ++i) {
        ExpectStandingAt(*things[i], places[i]);
        EXPECT_EQ(things[i]->Object().GetLayer(), MatchLayers::OnGround());
    }
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
}

TEST_F(SwallowingTest, AStackGoesDownTogether) {
    for (int i = 0; i < 4; ++i) {
        AddThing("test_crate", UP * static_cast<float>(i));
    }
    AddHole(0, 1);
    RunSeconds(2);
    EXPECT_EQ(match->captures.size(), 4u);
}

TEST_F(SwallowingTest, HolesThatShareLayersOrOverlapEachKeepTheirOwn) {
    for (const int secondSet : {0, 1}) {
        Hole& first = AddHole(1, 3);
        // Set 0 puts the second hole on the first one's layers, set 1 on others. The crate at 1.8
        // lies within reach of both centres, 1.8 from the first and 2.2 from the second.
        Hole& second = AddHole(2, 3, {4, 0, 0}, secondSet);
        AddThing("test_crate", {5.5f, 0, 0});
        AddThing("test_crate", {1.8f, 0, 0});
        RunSeconds(0.3);
        // It leaves while the crate in the middle is half-way down the first.
        Drive(second, {12, 0, 0});
        RunSeconds(1);

        // The order counts as well: player 1's capture has to be recorded before player 2's.
        EXPECT_EQ(std::exchange(match->captures, {}), (std::vector{1, 2}));
        first.Object().Destroy();
        second.Object().Destroy();
        RunFrames();
    }
}

TEST_F(SwallowingTest, AHoleThatDiesDropsWhatIsDownAndGivesBackTheRest) {
    Hole& hole = AddHole(1, 5);
    // Held by Ref because it is destroyed during the test, whereas the crate at the rim must
    // survive. The tower still counts for player 1, although the hole died before it was captured.
    const Ref<FallingObject> tower = AddThing("test_tower");
    const FallingObject& crate = AddThing("test_crate", {5.4f, 0, 0});
    RunSeconds(0.6);
    hole.Die(false);
    RunSeconds(3.2);

    EXPECT_FALSE(tower);
    EXPECT_EQ(match->captures, std::vector{1});
    ExpectStandingAt(crate, {5.4f, 0, 0});
    EXPECT_EQ(crate.Object().GetLayer(), MatchLayers::OnGround());
}

TEST_F(SwallowingTest, InACrowdNothingFliesOrSinksAndTheSameHappensTwice) {
    const Outcome first = PlayCrowdedSquare();
    EXPECT_GT(first.captures, 40);
    // Nothing may vanish uncounted or be captured twice: captures and survivors make up the 144
    // things set out.
    EXPECT_EQ(first.captures + std::ssize(first.positions), 144);
    EXPECT_LT(first.highestLift, 1);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    // The second run can match only if random draws and the clock start again from the same point,
    // since the layout uses the one and the holes' paths the other.
    Restart();
    LayOut();
    EXPECT_TRUE(PlayCrowdedSquare() == first);
}

TEST_F(SwallowingTest, EasySwallowPullsInEvenWhatWouldBridgeWhileTheHoleIsSmall) {
    FeatureManager::Config().EasySwallow.Override(true);
    Hole& hole = AddHole(0, 1);
    const FallingObject& pulled = AddThing("test_plank", {0, 0, 0.6f});
    const FallingObject& missed = AddThing("test_plank", {0, 0, -0.9f});
    RunFrames(10);
    // Within ten frames the plank is drawn to the hole's axis and one unit down, while the one 0.9
    // off stays on the ground layer.
    EXPECT_LT(glm::distance(pulled.Object().Position(), -UP), 0.05f);
    EXPECT_EQ(missed.Object().GetLayer(), MatchLayers::OnGround());
    RunSeconds(1);
    EXPECT_EQ(match->captures, std::vector{0});

    hole.SetLevel(2);
    RunSeconds(1);
    // At level 2 the hole does take hold of the second plank, but no longer pulls it in, so it
    // bridges the opening and stands.
    EXPECT_EQ(missed.Object().GetLayer(), MatchLayers::InHole(0));
    ExpectStandingAt(missed, {0, 0, -0.9f});
}

TEST_F(SwallowingTest, EasySwallowScoresAtFullSpeed) {
    FeatureManager::Config().EasySwallow.Override(true);
    Hole& hole = AddHole(0, 1);
    for (const float x : {3.0f, 6.0f, 9.0f}) {
        AddThing("test_crate", {x, 0, 0});
    }
    Drive(hole, {20, 0, 0});
    // Checked as soon as the drive ends, with no time to settle: the captures must be scored on
    // the way.
    EXPECT_EQ(match->captures, (std::vector{0, 0, 0}));
}

} // namespace
