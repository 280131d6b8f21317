/*
 * Checks how the camera follows and fades, and which objects turn see-through when they block the
 * view. The rig and the transparency manager each hold their own target, so a test that swaps in a
 * real hole has to tell the manager about it. An object counts as see-through when its own
 * ModelRenderer is disabled, which the tests read after running a frame or two.
 */
#include "match/core/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "match/core/camera/TransparencyManager.h"
#include "support/HoleFieldTest.h"

namespace {

using namespace engine;
using namespace game;

class CameraTest : public HoleFieldTest {
protected:
    CameraTest() {
        rig = World::Create("Camera").Add<CameraManager>();
        target = World::Create("Target");
        rig->SetTarget(*target);
        TransparencyManager::Instance->SetTarget(*target);
        RunFrames();
    }

    Ref<CameraManager> rig;
    Ref<SceneObject> target;
};

TEST_F(CameraTest, ItKeepsTheTargetCentredAndPullsBackAtASteadyPace) {
    rig->SetDistance(73, 46);
    // The camera starts 13 behind and moves back 30 a second: 43 after one second, 73 after two,
    // and then it stays. The target jumps before each wait, so centring is tested while the
    // distance is still changing.
    for (const float distance : {43.0f, 73.0f, 73.0f}) {
        target->SetPosition(target->Position() + Vec3(30, 0, -20));
        RunSeconds(1);
        EXPECT_NEAR(target->Position().z - rig->Object().Position().z, distance, 0.6);
        EXPECT_NEAR(glm::distance(Vec2(Camera::Main()->WorldToViewport(target->Position())), Vec2(0.5f)), 0,
                    0.001);
    }
    EXPECT_NEAR(rig->Object().Position().y, 46, 0.01);
}

TEST_F(CameraTest, ALaterFadeReplacesOneThatIsRunning) {
    rig->ToggleGrayscale(false);
    // The second fade starts while the first may still be running. If both went on, they would
    // write the same greyscale value and it might not settle at exactly 1.
    RunSeconds(0.1);
    rig->ToggleGrayscale(true);
    RunSeconds(0.4);
    EXPECT_EQ(Camera::Main()->greyscale, 1);
}

TEST_F(CameraTest, OnlyWhatMayAndStandsInTheWayTurnsSeeThrough) {
    const auto isOpaque = [](const FallingObject& thing) {
        return thing.Object().Get<ModelRenderer>()->IsEnabled();
    };
    const auto& tower = AddThing("test_tower", {0, 0, -6}, {.canBeTransparent = true});
    // It stands in the same line toward the camera as the tower but lacks canBeTransparent, so it
    // stays opaque.
    const auto& solid = AddThing("test_tower", {0, 0, -12});
    const auto& doomed = AddThing("test_tower", {20, 0, -6}, {.canBeTransparent = true});
    RunFrames(2);
    EXPECT_EQ((std::array{isOpaque(tower), isOpaque(solid), isOpaque(doomed)}),
              (std::array{false, true, true}));

    target->SetPosition({20, 0, 0});
    RunFrames();
    EXPECT_TRUE(isOpaque(tower));
    EXPECT_FALSE(isOpaque(doomed));
    // The object is destroyed while see-through. The frames after it make the manager drop an
    // object that no longer exists.
    doomed.Object().Destroy();
    RunFrames(2);
}

TEST_F(CameraTest, WhateverHidesAnyPartOfTheHoleTurnsSeeThroughButNotWhatItIsSwallowing) {
    // The camera looks down on a hole of diameter 8 from 13 behind and 16 above, along x = 0.
    Hole& hole = AddHole(0, 4, Vec3(0), MatchLayers::PLAYER_SET);
    TransparencyManager::Instance->SetTarget(hole.Object());
    const struct {
        Vec3 foot;
        bool hides;
    } towers[] = {
        {{4.5f, 0, -4.5f}, true}, // before the near rim, off the middle's line of sight
        {{-6, 0, 1}, true},       // beside the hole, over its rim
        {{0, 0, 12}, false},      // beyond the far rim
        {{10, 0, -3}, false},     // off to one side
    };
    std::vector<const FallingObject*> things;
    for (const auto& tower : towers) {
        // Size 20 is far above the hole's level 4, so none of these can be taken for something it
        // could swallow.
        things.push_back(&AddThing("test_tower", tower.foot, {.sizeRequired = 20, .canBeTransparent = true}));
    }
    // At 3 from the middle it stands over the opening, whose radius is 4, right in the camera's
    // path. The in-hole layer set next marks it as being swallowed, and it must stay visible.
    FallingObject& swallowed = AddThing("test_tower", {0, 0, -3}, {.canBeTransparent = true});
    swallowed.Object().SetLayer(MatchLayers::InHole(MatchLayers::PLAYER_SET));
    RunFrames(2);
    for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_EQ(things[i]->Object().Get<ModelRenderer>()->IsEnabled(), !towers[i].hides) << i;
    }
    EXPECT_TRUE(swallowed.Object().Get<ModelRenderer>()->IsEnabled());
}

TEST_F(CameraTest, ALowerThingTooBigForTheHoleTurnsSeeThroughWhenItHidesItButOneItCanTakeDoesNot) {
    Hole& hole = AddHole(0, 4, Vec3(0), MatchLayers::PLAYER_SET);
    TransparencyManager::Instance->SetTarget(hole.Object());
    // Neither is tall enough to be see-through for every hole.
    const FallingObject& tooBig = AddThing("test_tower", {4.5f, 0, -4.5f}, {.sizeRequired = 20});
    const FallingObject& food = AddThing("test_tower", {-6, 0, 1}, {.sizeRequired = 0});
    RunFrames(2);
    EXPECT_FALSE(tooBig.Object().Get<ModelRenderer>()->IsEnabled());
    EXPECT_TRUE(food.Object().Get<ModelRenderer>()->IsEnabled());
}

} // namespace
