/*
 * Builds small scenes of bodies, triggers and static colliders and checks how they move, what they
 * report and what casts find. Time-based tests run frames, in which the stepper component advances
 * the physics; trigger tests call Physics::Step themselves and read back what was heard in that
 * one step. Casts and overlaps ask the scene directly and must see an object where it stands now,
 * even if no step has run since it moved.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "support/EngineTest.h"
#include "support/PhysicsStepper.h"

using namespace engine;

namespace {

// The box is raised by half its height, so an object's position is the bottom of its cube and a
// resting body has y = 0.
const ColliderShape CUBE = ColliderShape::Box(Vec3(1), UP * 0.5f);

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() : stepper(World::Create("Stepper").Add<PhysicsStepper>()) {}

    static SceneObject& Place(const char* name, Vec3 position) {
        SceneObject& object = World::Create(name);
        object.SetPosition(position);
        return object;
    }

    static Collider& AddFloor() {
        // The floor is 2 high and centred at y = -1, which puts its top at 0.
        return Place("Floor", -UP).Add<Collider>(ColliderShape::Box({400, 2, 400}));
    }

    static RigidBody& AddBody(Vec3 position, RigidBodyDef def = {}, const ColliderShape& shape = CUBE) {
        SceneObject& object = Place("Body", position);
        object.Add<Collider>(shape);
        return object.Add<RigidBody>(def);
    }

    /// Notes "+name" for an entry and "-name" for an exit.
    Trigger& AddTrigger(Vec3 position, float radius) {
        auto& trigger = Place("Trigger", position).Add<Trigger>(ColliderShape::Sphere(radius));
        trigger.Entered.Connect(this, [this](Collider& other) { heard += "+" + other.Object().Name(); });
        trigger.Left.Connect(this, [this](Collider& other) { heard += "-" + other.Object().Name(); });
        return trigger;
    }

    std::string HearAfterAStep() {
        Physics::Step();
        // Emptying the string keeps each step's report separate from the one before.
        return std::exchange(heard, {});
    }

    PhysicsStepper& stepper;
    std::string heard;
};

TEST_F(PhysicsTest, EveryShapeLandsOnTheFloorTouchesItOnceAndComesToRest) {
    int touches = 0;
    // The table has two colliders but touches the floor with one, so five bodies give five
    // touches.
    AddFloor().Touched.Connect(this, [&](Collider&) { ++touches; });
    std::vector<RigidBody*> bodies;
    for (const ColliderShape& shape :
         {CUBE, ColliderShape::Sphere(0.5f, UP * 0.5f), ColliderShape::Prism(0.5f, 1, UP * 0.5f),
          ColliderShape::Capsule(0.5f, 0.2f, UP * 0.6f)}) {
        bodies.push_back(&AddBody({4.0f * bodies.size(), 3, 0}, {}, shape));
    }
    RigidBody& table = AddBody({-5, 3, 0});
    // The top is 0.2 thick around 1.1, so it lies exactly on the cube below, which ends at 1.
    table.Object().AddChild<Collider>("Top", ColliderShape::Box({2, 0.2f, 2}, UP * 1.1f));
    bodies.push_back(&table);

    RunSeconds(2);

    EXPECT_EQ(touches, 5);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
    for (const RigidBody* body : bodies) {
        EXPECT_NEAR(body->Object().Position().y, 0, 0.02f);
    }
}

TEST_F(PhysicsTest, AFallIsShownSmoothlyBetweenStepsAndHoldsStillWithoutThem) {
    const SceneObject& falling = AddBody({0, 100, 0}).Object();
    RunSeconds(1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = falling.Position().y;
        RunFrames();
        // The body has fallen since time 0, so its speed is gravity times Now. A position that
        // changed only on physics steps would show uneven drops here.
        EXPECT_NEAR(before - falling.Position().y, Physics::GRAVITY * Time::Now() * FRAME_SECONDS, 0.02);
    }

    stepper.SetEnabled(false);
    // These frames let the shown position catch up with the last step before it is compared
    // exactly.
    RunFrames(2);
    const Vec3 stopped = falling.Position();
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        EXPECT_EQ(falling.Position(), stopped);
    }
}

TEST_F(PhysicsTest, RestingBodiesWakeOnlyWhenDisturbed) {
    AddFloor();
    SceneObject& map = World::Create("Map");
    RigidBody& base = AddBody({5, 0, 0}, {.startsAtRest = true});
    RigidBody& rider = AddBody({5, 1, 0}, {.startsAtRest = true});
    RigidBody& house = AddBody({9, 0, 0}, {.mass = 50, .startsAtRest = true});
    for (RigidBody* body : {&base, &rider, &house}) {
        body->Object().SetParent(&map);
    }
    RunFrames(3);
    // Turning the parent carries all three to the other side, x = 5 to -5 and 9 to -9, without
    // waking them.
    map.SetRotation(FromYaw(180));
    RunFrames(3);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);

    // Losing its support must wake the rider, which then drops from 1 to 0.
    base.Object().Destroy();
    RunSeconds(1.5);
    EXPECT_NEAR(rider.Object().Position().y, 0, 0.02f);

    rider.SetVelocity({-25, 0, 0});
    RunSeconds(2);
    // The house's near face is at -8.5 and the rider is half a unit wide on each side, so it stops
    // at about -8.
    EXPECT_GT(rider.Object().Position().x, -8.1f) << "the house stops it";
    EXPECT_EQ(house.Object().LocalPosition(), Vec3(9, 0, 0));
}

TEST_F(PhysicsTest, ABodyMovedByHandGoesOnFallingAndCanBeTeleportedOrFrozen) {
    RigidBody& body = AddBody({0, 100, 0}, {.startsAtRest = true});
    RunFrames(3);
    for (int frame = 0; frame < 60; ++frame) {
        // Writing the position back each frame must neither stop the fall nor restart it: 60 moves
        // give x = 6 while y drops by about 15.
        body.Object().SetPosition(body.Object().Position() + RIGHT * 0.1f);
        RunFrames();
    }
    EXPECT_NEAR(body.Object().Position().x, 6, 0.01f);
    EXPECT_NEAR(body.Object().Position().y, 85, 1);

    body.Teleport({1, 2, 3});
    body.SetKinematic(true);
    RunSeconds(0.5);
    EXPECT_EQ(body.Object().Position(), Vec3(1, 2, 3));
}

TEST_F(PhysicsTest, TriggersReportInOrderAndFollowScaleAndLayers) {
    Trigger& trigger = AddTrigger(Vec3(0), 2);
    Place("b", {0, 0, 1}).Add<Collider>(ColliderShape::Prism(0.5f, 1));
    // The cube's nearest corner is at (1.8, 1.8), inside the sphere's bounding box but about 2.55
    // from its centre.
    SceneObject& mover = Place("a", {2.3f, 0, 2.3f});
    mover.Add<Collider>(CUBE, false);
    EXPECT_EQ(HearAfterAStep(), "+b") << "their boxes touch, the shapes do not";

    mover.SetPosition({2.3f, 0, 0});
    EXPECT_EQ(HearAfterAStep(), "+a");
    trigger.Stayed.Connect(this, [&](Collider& other) { heard += other.Object().Name(); });
    EXPECT_EQ(HearAfterAStep(), "ba");

    // Squeezed onto a line, the trigger holds nothing, and both exits are reported in the order of
    // entry.
    trigger.Object().SetLocalScale({0, 1, 0});
    EXPECT_EQ(HearAfterAStep(), "-b-a");
    trigger.Object().SetLocalScale(1);
    EXPECT_EQ(HearAfterAStep(), "+b+a");

    Physics::SetLayersMet(Layer::Named("Apart"), 0);
    mover.SetLayer(Layer::Named("Apart"));
    // A change of layer ends the contact without an exit, so only the stay of b is heard.
    EXPECT_EQ(HearAfterAStep(), "b");
}

TEST_F(PhysicsTest, AListenerMaySwitchOffEitherSide) {
    Trigger& trigger = AddTrigger(Vec3(0), 2);
    Place("a", Vec3(0)).Add<Collider>(CUBE);
    SceneObject& second = Place("b", Vec3(0)).Add<Collider>(CUBE).Object();
    Place("c", Vec3(0)).Add<Collider>(CUBE);
    Place("d", Vec3(0)).Add<Collider>(CUBE);
    // The listener that notes names was connected first, so c is still noted before the trigger
    // goes off. By then b is off, and d is never reported.
    trigger.Entered.Connect(this, [&](Collider& other) {
        (other.Object().Name() == "a" ? second : trigger.Object()).SetActive(false);
    });
    EXPECT_EQ(HearAfterAStep(), "+a+c");
}

TEST_F(PhysicsTest, CastsFindEveryHitNearestFirst) {
    const Layer walls = Layer::Named("Walls");
    SceneObject& wall = Place("Wall", {300, 0, 0});
    wall.SetLayer(walls);
    wall.Add<Collider>(ColliderShape::Box({2, 10, 200}));
    AddBody({10, 0, 0}, {.startsAtRest = true}, ColliderShape::Prism(1, 2, Vec3(0), 4));
    AddTrigger({5, 0, 0}, 1);
    AddTrigger(Vec3(0), 1);

    const auto hits = Physics::CastRay(Vec3(0), RIGHT, INFINITY);
    // The trigger around the ray's start is not a hit. The others are met at 5 - 1 = 4, on the
    // flat side of the four-sided prism, and at the wall's face at 299.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 4, 0.01f);
    EXPECT_NEAR(hits[1].distance, 10 - std::sqrt(0.5f), 0.01f);
    EXPECT_NEAR(hits[2].point.x, 299, 0.01f);
    EXPECT_TRUE(Physics::CastRay(Vec3(0), RIGHT, 298, walls.Mask()).empty());

    const auto slanted = Physics::CastSphere({290, 0, 0}, 4, {1, 0, 1}, 10, walls.Mask());
    ASSERT_EQ(slanted.size(), 1u);
    // The sphere touches when its centre reaches x = 295, which is 5 along x and 5 * sqrt(2) along
    // the diagonal. Distance is in world units although the direction is not of unit length.
    EXPECT_NEAR(slanted[0].distance, 5 * std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(slanted[0].normal.x, -1, 1e-4f);
    // The sphere already reaches into the wall, which counts as a hit only when it moves further
    // in.
    EXPECT_EQ(Physics::CastSphere({297, 0, 0}, 4, RIGHT, 1).size(), 1u);
    EXPECT_TRUE(Physics::CastSphere({297, 0, 0}, 4, -RIGHT, 1).empty());
    EXPECT_EQ(Physics::Overlap({7.5f, 0, 0}, 2).size(), 2u);
}

TEST_F(PhysicsTest, TheOutlineOfALopsidedModelStandsByItself) {
    AddFloor();
    std::vector<Vec3> lamp;
    for (const float z : {-0.1f, 0.1f}) {
        lamp.insert(lamp.end(), {{-0.1f, 0, z}, {0.1f, 0, z}, {-0.1f, 4, z}, {1.2f, 4, z}, {1.2f, 3.8f, z}});
    }
    // The outline's middle lies to the right of the foot, which ends at x = 0.1, so a weight
    // placed there would tip the lamp over.
    const RigidBody& body = AddBody(Vec3(0), {}, ColliderShape::Around(lamp));
    RunSeconds(2);
    EXPECT_FALSE(body.IsAwake());
    EXPECT_GT(body.Object().Up().y, 0.9999f);
}

TEST_F(PhysicsTest, CastsAndTriggersFollowAMovingScaledParent) {
    SceneObject& parent = Place("Parent", Vec3(0));
    parent.SetLocalScale(2);
    SceneObject& box = parent.CreateChild("Box");
    box.SetLocalPosition({5, 0, 0});
    box.Add<Collider>(CUBE);
    AddTrigger({0, 1, 10}, 1);
    const auto distanceAlong = [](Vec3 from) {
        const auto hits = Physics::CastRay(from, RIGHT, 100);
        return hits.empty() ? -1 : hits[0].distance;
    };
    // The parent's scale puts the child at x = 10 and makes it 2 wide, so its near face is at 9.
    EXPECT_NEAR(distanceAlong({0, 0.5f, 0}), 9, 0.01f);
    EXPECT_EQ(HearAfterAStep(), "");

    parent.SetPosition({-10, 0, 10});
    EXPECT_EQ(distanceAlong({0, 1.5f, 0}), -1);
    // The box now spans x from -1 to 1, and its face comes just before the trigger's sphere at
    // this height.
    EXPECT_NEAR(distanceAlong({-20, 1.5f, 10}), 19, 0.01f);
    EXPECT_EQ(HearAfterAStep(), "+Box");

    parent.SetLocalScale(0);
    EXPECT_EQ(HearAfterAStep(), "-Box");
    // The trigger may still be hit here; only the box of zero size must be gone.
    for (const CastHit& hit : Physics::CastRay({-20, 0, 10}, RIGHT, 100)) {
        EXPECT_NE(hit.collider->Object().Name(), "Box");
    }
    parent.SetLocalScale(1);
    // At scale 1 the box is at -10 + 5 = -5 with its face at -5.5, which is 14.5 from -20.
    EXPECT_NEAR(distanceAlong({-20, 0.5f, 10}), 14.5f, 0.01f);
}

} // namespace
