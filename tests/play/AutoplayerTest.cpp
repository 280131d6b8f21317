/*
 * Lets the autoplayer steer one hole through small fields of crates, walls and a rival, then
 * judges it by where the hole stands, what the match captured and who killed whom.
 */
#include "drive/Autoplayer.h"

#include "foundation/features/FeatureManager.h"
#include "match/core/steering/HoleJoystickController.h"
#include "support/HoleFieldTest.h"

namespace {

using namespace engine;
using namespace game;

class AutoplayerTest : public HoleFieldTest {
protected:
    AutoplayerTest() {
        World::Create("Features").Add<FeatureManager>();
        hole = AddHole(0, 2);
        hole->Object().Add<HoleJoystickController>().StartMoving();
        match->AddHole(*hole);
        match->Start();
    }

    // Steers before each frame is run, so the frame already acts on the new direction.
    // Play(FRAME_SECONDS) makes a single pass.
    void Play(double seconds) {
        for (; seconds > 0; seconds -= FRAME_SECONDS) {
            _autoplayer.Steer();
            RunFrames();
        }
    }

    Ref<Hole> hole;

private:
    drive::Autoplayer _autoplayer;
};

TEST_F(AutoplayerTest, ItPrefersAClusterAndGivesUpOnWhatWillNotGoDown) {
    // Kinematic, so it cannot fall in, however tempting its 20 points are. It is missing from the
    // six captures below: the lone crate at x -14 and the five at x 17.
    AddThing("test_crate", {0, 0, 4}, {.points = 20}).Object().Get<RigidBody>()->SetKinematic(true);
    AddThing("test_crate", {-14, 0, 4});
    for (const float z : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        AddThing("test_crate", {17, 0, z});
    }
    Play(2);
    EXPECT_LT(glm::distance(hole->CurrentPosition(), {0, 0, 4}), 1);
    Play(3);
    EXPECT_GT(hole->CurrentPosition().x, 10);
    Play(8);
    EXPECT_EQ(match->captures.size(), 6);
}

TEST_F(AutoplayerTest, ItGoesRoundAWall) {
    SceneObject& wall = World::Create("Wall");
    wall.SetLayer(MatchLayers::InvisibleWall());
    wall.Add<Collider>(ColliderShape::Box({30, 20, 4}, {0, 0, 15}));
    AddThing("test_crate", {0, 0, 30});
    Play(10);
    EXPECT_EQ(match->captures.size(), 1);
}

TEST_F(AutoplayerTest, ItEscapesFromAWallWhenChasedAndCatchesASmallerHole) {
    AddWall({0, 0, -6});
    Hole& rival = AddHole(1, 4, {0, 0, 20});
    match->AddHole(rival);
    for (int frame = 0; frame < 300; ++frame) {
        // At 0.14 a frame the rival can cover 42 units in 300 frames, enough to reach a hole that
        // stays at the wall.
        rival.Object().SetPosition(MoveTowards(rival.Object().Position(), hole->Object().Position(), 0.14f));
        Play(FRAME_SECONDS);
    }
    EXPECT_TRUE(match->kills.empty());

    // The same rival turns from hunter into prey, and the first kill must name hole 0 as the
    // killer.
    rival.SetLevel(1);
    Play(3);
    ASSERT_FALSE(match->kills.empty());
    EXPECT_EQ(match->kills.front(), std::pair(0, 1));
}

} // namespace
