/*
 * Loads the whole incremental scene and lets spawner, hole, physics, magnet and balloons work
 * together. Open has to come first in a test, since the Instance() calls rely on what the scene
 * builds. After that the tests steer by joystick or manager fields, let time pass, and compare the
 * spawner's count with the things actually found in the world.
 */
#include "endless/core/EndlessScene.h"
#include "endless/field/Collectable.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/EndlessHoleGyro.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/FieldTest.h"
#include "endless/powerups/PowerUpManager.h"
#include "engine/core/Vectors.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/Swallowable.h"

using namespace engine;
using namespace game::endless;

namespace {

class FieldSceneTest : public FieldTest {
protected:
    void Open() {
        SceneManager::Register({"Incremental", BuildIncrementalScene});
        // The scene must be registered under this name before it can be loaded by it. The wait
        // afterwards gives the opening ring time to come in.
        SceneManager::Load("Incremental");
        RunSeconds(1.5);
    }

    /// Round and round through the middle of the field, where the first ring lies.
    void Sweep(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            // The stick turns at 1.7 radians a second, a full circle in about 3.7 seconds, updated
            // in quarter-second steps.
            const float angle = static_cast<float>(t) * 1.7f;
            Input::SetJoystick({std::cos(angle), std::sin(angle)});
            RunSeconds(0.25);
        }
        Input::SetJoystick(Vec2(0));
    }
};

TEST_F(FieldSceneTest, TheHoleEatsWhatItPassesAndEachIsReplaced) {
    Open();
    const SpawnManager& spawner = *SpawnManager::Instance();
    const GameManager& manager = *GameManager::Instance();
    const int start = spawner.currentCount;
    ASSERT_EQ(start, Field().count);
    ASSERT_TRUE(EndlessHole::Instance()->Opening());
    Sweep(6);
    // This is a net loss, as replacements arrive during the sweep. Six seconds allow about six of
    // them, which are added back below: a net loss of 5 already means about 11 eaten.
    const int eaten = start - spawner.currentCount;
    EXPECT_GT(manager.LevelPoints, 0);
    // Some may have been replaced already, one a second.
    EXPECT_GT(eaten + 6, 10);
    // The stream of replacements keeps up once the hole rests, and then goes on a little past the start.
    RunSeconds(2.0 * (start - spawner.currentCount) * spawner.cooldown + 2);
    EXPECT_GE(spawner.currentCount, start);
    // The spawner keeps its count by hand, so it is held against the real number of things.
    EXPECT_EQ(std::ssize(World::FindAll<Collectable>()), spawner.currentCount);
}

TEST_F(FieldSceneTest, AnIdleFieldStopsGrowingAtItsCeiling) {
    Open();
    SpawnManager& spawner = *SpawnManager::Instance();
    spawner.spawnCeiling = Field().count + 40;
    // With so short a cooldown the 40 things still missing arrive within the second, so the
    // ceiling is what stops the growth. Both values are set before the order is placed.
    spawner.cooldown = 0.001f;
    spawner.OrderSpawn();
    RunSeconds(1);
    EXPECT_EQ(spawner.currentCount, spawner.spawnCeiling);
    EXPECT_EQ(std::ssize(World::FindAll<Collectable>()), spawner.spawnCeiling);
}

TEST_F(FieldSceneTest, AThingOfAnotherKindThatDropsThroughIsSwitchedOffNotDestroyed) {
    Open();
    SceneObject& holder = World::Create("Gift");
    game::FallingObject& car =
        game::MakeSwallowable(holder, {"basic_person", {}, EndlessHole::Instance()->CurrentPosition()});
    // A Ref turns false once its object is destroyed, which lets the test tell a destroyed car
    // from one that is switched off.
    const Ref<SceneObject> carObject = car.Object();
    RunSeconds(4);
    ASSERT_TRUE(carObject);
    EXPECT_FALSE(carObject->IsActiveSelf());
    // The car is not a Collectable, so it must be neither counted off nor replaced.
    EXPECT_EQ(SpawnManager::Instance()->currentCount, Field().count);
}

TEST_F(FieldSceneTest, TheMagnetSlidesThingsAlongWithoutWakingThemAndThingsOnTheFloorPassEachOther) {
    Open();
    using game::MatchLayers::OnGround;
    EXPECT_FALSE(Physics::LayersMet(OnGround()) & (OnGround().Mask() | game::MatchLayers::InHole(0).Mask()));
    const Vec3 hole = EndlessHole::Instance()->CurrentPosition();
    // Distances are kept beside references rather than plain pointers, because the hole may eat
    // some of these things during the second that follows.
    std::vector<std::pair<Ref<SceneObject>, float>> before;
    for (const Ref<SceneObject>& thing : SpawnManager::ShownCollectables()) {
        before.emplace_back(thing, glm::distance(ToVector2(thing->Position()), ToVector2(hole)));
    }
    PowerUpManager::Instance()->isMagnetActive = true;
    RunSeconds(1);
    // Things eaten meanwhile have an empty reference and are not counted, and a gain of half a
    // unit or less is ignored.
    const auto nearer = std::ranges::count_if(before, [&](const auto& entry) {
        return entry.first &&
               glm::distance(ToVector2(entry.first->Position()), ToVector2(hole)) < entry.second - 0.5f;
    });
    EXPECT_GT(nearer, Field().count / 2);
    for (const Ref<SceneObject>& thing : SpawnManager::ShownCollectables()) {
        const RigidBody& body = *thing->Get<RigidBody>();
        // Sliding must leave a body asleep; an awake one is accepted if something holds it.
        EXPECT_TRUE(!body.IsAwake() || body.HeldBy()) << "only what falls into the pit is simulated";
    }
}

TEST_F(FieldSceneTest, WithoutAGyroscopeTheBalloonsBeyondTheFieldSwayOnTheirOwn) {
    Open();
    const auto gyros = World::FindAll<EndlessHoleGyro>();
    ASSERT_EQ(gyros.size(), 1u);
    const EndlessHoleGyro& gyro = *gyros.front();
    ASSERT_FALSE(gyro.IsGyroscopeEnabled());
    ASSERT_TRUE(gyro.animator);
    EXPECT_TRUE(gyro.animator->IsEnabled());
    // The animator moves the child called Look while the gyro's own object keeps its rotation, so
    // the two sources of tilt do not overwrite each other.
    const SceneObject& look = *gyro.Object().FindChild("Look");
    const Quat before = look.LocalRotation();
    RunSeconds(Field().swaySeconds / 4);
    // Below 0.9999 means a turn of more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(look.LocalRotation(), before)), 0.9999f);
    EXPECT_EQ(gyro.Object().LocalRotation(), NO_ROTATION);
}

} // namespace
