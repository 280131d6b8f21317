#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/Giftcar.h"
#include "endless/giftcar/GiftcarManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/SceneObject.h"
#include "match/core/MatchLayers.h"
#include "support/EngineTest.h"
#include "support/HoleFieldTest.h"
#include "support/PhysicsStepper.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {
namespace {

using namespace engine;

/// A hole as the field makes one: a gap in the ground, the trigger over it and the two in its pit, known by
/// their tags; and the gift car driving straight at it.
class GiftcarSwallowTest : public EngineTest {
protected:
    GiftcarSwallowTest() {
        MatchLayers::Install();
        SceneObject& root = World::MainScene().Root();
        root.Add<PhysicsStepper>();
        SceneObject& world = root.CreateChild("World");
        AddGround(world);
        AddHole(world);
        game = &root.AddChild<GameManager>("GameManager");
        game->PointsToCompleteLevel = 500;
        EndlessPlaces places{root, world, theme::AddCanvas(root, "endless").Object()};
        AddGiftcar(places);
        manager = GiftcarManager::Instance();
        manager->barValue = [] { return 0.5f; };
        manager->holeScale = [] { return 1.0f; };
        manager->settings.arriveDistance = 0;
    }

    static void AddGround(SceneObject& world) {
        SceneObject& ground = world.CreateChild("Ground");
        ground.SetLayer(MatchLayers::Ground());
        ground.Add<Collider>(ColliderShape::Box({60, 1, 60}, {0, -0.5f, 0}));
    }

    static void AddHole(SceneObject& world) {
        SceneObject& hole = world.CreateChild("Hole");
        SceneObject& gap = hole.CreateChild("Gap");
        gap.SetLayer(MatchLayers::AlternateHole(0));
        gap.SetLocalScale(Vec3(4.5f, 1, 4.5f));
        gap.Add<FloorGap>();
        AddTrigger(hole, Giftcar::HOLE_TRIGGER, ColliderShape::Prism(2.2f, 1.5f));
        AddTrigger(hole, Giftcar::PIPE_BOTTOM, ColliderShape::Box({4, 1, 4}, {0, -4, 0}));
        AddTrigger(hole, Giftcar::PIPE_DESTROY, ColliderShape::Box({4, 1, 4}, {0, -7, 0}));
    }

    static void AddTrigger(SceneObject& hole, std::string_view tag, ColliderShape shape) {
        SceneObject& trigger = hole.CreateChild(std::string(tag));
        trigger.SetTag(std::string(tag));
        trigger.SetLayer(MatchLayers::Hole(0));
        trigger.Add<Trigger>(std::move(shape));
    }

    Ref<GameManager> game;
    Ref<GiftcarManager> manager;
};

TEST_F(GiftcarSwallowTest, ACarDrivenOverTheHoleFallsThroughItsTriggersAndPaysOnce) {
    RunSeconds(manager->settings.cooldownAfterPickup + 0.5);
    ASSERT_TRUE(manager->isActive);
    Giftcar& car = *manager->giftcar;
    car.carController->Place({0, 0, -10}, NO_ROTATION);
    manager->target->SetPosition({0, 0, 0});

    bool entered = false;
    for (int frame = 0; frame < 300 && car.Object().IsActive(); ++frame) {
        RunFrames(1);
        entered = entered || car.IsInHole();
    }
    EXPECT_TRUE(entered);
    EXPECT_FALSE(car.Object().IsActive()) << "swallowed and parked, at " << car.Object().Position().y;
    EXPECT_EQ(game->LevelPoints, 100);
    RunSeconds(2);
    EXPECT_EQ(game->LevelPoints, 100);
}

} // namespace
} // namespace game::endless

namespace game::endless {
namespace {

using namespace engine;

/// The match's hole on its own set of layers, as the endless field makes it, on bare ground.
class GiftcarMatchHoleTest : public HoleFieldTest {
protected:
    GiftcarMatchHoleTest() {
        match->Begin();
        opening = &AddHole(0, 1, Vec3(0), MatchLayers::PLAYER_SET);
        opening->SetSize(4);
        SceneObject& root = World::MainScene().Root();
        game = &root.AddChild<GameManager>("GameManager");
        game->PointsToCompleteLevel = 500;
        EndlessPlaces places{root, root.CreateChild("World"), theme::AddCanvas(root, "endless").Object()};
        AddGiftcar(places);
        manager = GiftcarManager::Instance();
        manager->barValue = [] { return 0.5f; };
        manager->holeScale = [] { return 1.0f; };
        manager->settings.arriveDistance = 0;
    }

    Ref<Hole> opening;
    Ref<GameManager> game;
    Ref<GiftcarManager> manager;
};

TEST_F(GiftcarMatchHoleTest, TheCarFallsThroughTheMatchHoleAndPaysOnce) {
    RunSeconds(manager->settings.cooldownAfterPickup + 0.5);
    ASSERT_TRUE(manager->isActive);
    Giftcar& car = *manager->giftcar;
    car.carController->Place({0, 0, -10}, NO_ROTATION);
    manager->target->SetPosition({0, 0, 0});
    bool entered = false;
    for (int frame = 0; frame < 300 && car.Object().IsActive(); ++frame) {
        RunFrames(1);
        entered = entered || car.IsInHole();
    }
    EXPECT_TRUE(entered);
    EXPECT_FALSE(car.Object().IsActive()) << "swallowed and parked, at " << car.Object().Position().y;
    EXPECT_EQ(game->LevelPoints, 100);
    EXPECT_TRUE(match->captures.empty()) << "the car is the gift car's, not the match's";
}

} // namespace
} // namespace game::endless
