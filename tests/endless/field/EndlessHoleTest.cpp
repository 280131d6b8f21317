/*
 * Drives the hole with a simulated joystick and checks its movement, its behaviour at walls and
 * its growth. The fixture supplies a level-1 loop, whose CanPlay flag decides whether the stick
 * moves the hole or merely turns it. Size passes through Preferences, so a hole can be given a
 * saved size before it is made.
 */
#include "endless/field/EndlessHole.h"
#include "endless/field/EndlessHoleController.h"
#include "endless/field/FieldTest.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "match/core/MatchLayers.h"

using namespace engine;
using namespace game::endless;

namespace {

class EndlessHoleTest : public FieldTest {
protected:
    EndlessHoleTest() : manager(AddLevelLoop(1)) {}

    // Frames run before the hole is returned, so it has started by then. A saved size wins over
    // the scale given here: with 0.8 saved, the default of 1 still yields 0.8.
    EndlessHole& AddHole(float scale = 1) {
        SceneObject& object = World::Create("Hole");
        object.SetLocalScale(scale);
        EndlessHole& hole = object.Add<EndlessHole>();
        object.Add<EndlessHoleController>();
        RunFrames();
        return hole;
    }

    /// A wall whose face, looking at the origin, lies at `face`.
    static void AddWall(Vec3 face) {
        SceneObject& wall = World::Create("Wall");
        // The pose turns the wall's z axis away from the origin and the box is centred 5 along it,
        // so its depth of 10 lies behind the face. A zero vector would give no direction to look
        // in.
        wall.SetPose(face, LookRotation(face));
        wall.SetLayer(game::MatchLayers::InvisibleWall());
        wall.Add<Collider>(ColliderShape::Box({400, 100, 10}, {0, 0, 5}));
    }

    void Steer(Vec2 stick, double seconds) {
        Input::SetJoystick(stick);
        RunSeconds(seconds);
        Input::SetJoystick(Vec2(0));
    }

    GameManager& manager;
};

TEST_F(EndlessHoleTest, TheStickTurnsAndMovesItAtItsSpeed) {
    EndlessHole& hole = AddHole();
    hole.Speed = 1.2f;
    Steer({0, 1}, 1);
    // 12.5 x 1.2 = 15 units in one second; the tolerance absorbs frame steps.
    EXPECT_NEAR(hole.CurrentPosition().z, 12.5f * 1.2f, 0.3f);
    EXPECT_NEAR(hole.CurrentPosition().x, 0, 1e-4f);
    EXPECT_GT(hole.ForwardDirection().z, 0.999f);
    Steer({-1, 0}, 0.5);
    EXPECT_LT(hole.ForwardDirection().x, -0.999f);
    EXPECT_NEAR(hole.CurrentPosition().x, -12.5f * 1.2f * 0.5f, 0.3f);
}

TEST_F(EndlessHoleTest, WhileTheGameIsHeldItTurnsButStays) {
    EndlessHole& hole = AddHole();
    manager.CanPlay = false;
    Steer({1, 0}, 1);
    EXPECT_EQ(hole.CurrentPosition(), Vec3(0));
    EXPECT_GT(hole.ForwardDirection().x, 0.999f);
}

TEST_F(EndlessHoleTest, ItSlidesAlongWallsAndStopsAtThemFaceOn) {
    AddWall({0, 0, 3});
    EndlessHole& hole = AddHole();
    Steer({0, 1}, 1);
    const float stop = hole.CurrentPosition().z;
    EXPECT_GT(stop, 2);
    EXPECT_LT(stop, 3);
    // The z part of the diagonal is blocked by the wall, and the x part carries on at 12.5 x
    // 0.707, about 8.8 in the second.
    Steer({std::sqrt(0.5f), std::sqrt(0.5f)}, 1);
    EXPECT_NEAR(hole.CurrentPosition().z, stop, 0.05f);
    EXPECT_NEAR(hole.CurrentPosition().x, 12.5f * std::sqrt(0.5f), 0.4f);
}

// For a move of (1, 0, 1) against a normal of (0, 0, -1), the z part goes and (1, 0, 0) is left.
// In a corner both parts go, and a hit with a zero normal takes nothing away.
TEST(WallSlideTest, OnlyTheMoveIntoEachSurfaceIsTakenAway) {
    const auto hit = [](Vec3 normal) { return CastHit{.normal = normal}; };
    struct Case {
        Vec3 move;
        std::vector<CastHit> hits;
        Vec3 left;
    };
    const Case cases[] = {{{0, 0, 1}, {}, {0, 0, 1}},
                          {{0, 0, 1}, {hit({0, 0, -1})}, {0, 0, 0}},
                          {{1, 0, 1}, {hit({0, 0, -1})}, {1, 0, 0}},
                          {{1, 0, 1}, {hit({0, 0, -1}), hit({-1, 0, 0})}, {0, 0, 0}},
                          {{1, 0, 1}, {hit({0, 0, 0})}, {1, 0, 1}}};
    for (const Case& test : cases) {
        const Vec3 left = EndlessHoleController::Slide(test.move, test.hits);
        EXPECT_NEAR(glm::distance(left, test.left), 0, 1e-5f);
    }
}

TEST_F(EndlessHoleTest, ASecondSizeUpMidGrowthStartsFromTheFirstsTarget) {
    EndlessHole& hole = AddHole(0.6f);
    hole.SizeUp(0.1f);
    RunSeconds(0.1);
    // Proves that the first growth is still under way; otherwise the next call would not test an
    // interruption.
    EXPECT_LT(hole.Scale(), 0.66f);
    hole.SizeUp(0.1f);
    // The target is saved at once, before the growth ends: 0.6 x 1.1 = 0.66, then 0.66 x 1.1 =
    // 0.726.
    EXPECT_FLOAT_EQ(Preferences::GetFloat(keys::HOLE_SIZE), 0.66f * 1.1f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hole.Scale(), 0.66f * 1.1f);
}

TEST_F(EndlessHoleTest, ItKeepsItsSavedSize) {
    Preferences::SetFloat(keys::HOLE_SIZE, 0.8f);
    EXPECT_FLOAT_EQ(AddHole().Scale(), 0.8f);
}

} // namespace
