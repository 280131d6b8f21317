/*
 * Follows things on the field from standing, through the fall into a hole, to a next life. Holes
 * and things come from the fixture, whose match records each capture by number and keeps a count
 * of registered things. Beside the fall itself the tests cover what bots may aim for, how the
 * required size is worked out, and the see-through double of a tall thing.
 */
#include "engine/render/ModelRenderer.h"
#include "foundation/features/FeatureManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/FallingObjectTransparency.h"
#include "support/HoleFieldTest.h"

using namespace engine;
using namespace game;

namespace {

/// Walks until a hole takes it, as the people of a map do.
class Walker : public Component, public IFallingStateListener {
public:
    std::vector<bool> heard;

    // The end of a fall is only recorded; walking is not resumed here, though the first test
    // expects it in the next life.
    void OnFallingStateChanged(bool falling) override {
        heard.push_back(falling);
        if (falling) {
            SetWalking(false);
        }
    }

private:
    // The falling object and the body are fetched from the same object, so they must be there
    // before this component is added.
    void OnCreate() override {
        SetWalking(true);
        Object().Get<FallingObject>()->RegisterFallingStateListener(*this);
    }

    // A walking body is kinematic and not solid, a falling one the reverse; the two settings have
    // to change together.
    void SetWalking(bool walking) {
        Object().Get<RigidBody>()->SetKinematic(walking);
        Object().Get<Collider>()->SetSolid(!walking);
    }
};

using FallingObjectTest = HoleFieldTest;

TEST_F(FallingObjectTest, APooledThingStartsEachLifeAfresh) {
    Hole& hole = AddHole(2, 1);
    FallingObject& person = AddThing("basic_person", Vec3(0), {.pooledObject = true});
    const Walker& walker = person.Object().Add<Walker>();
    RunSeconds(4);
    ASSERT_FALSE(person.Object().IsActive());
    EXPECT_EQ(walker.heard, (std::vector{true, false}));
    EXPECT_EQ(match->registered, 0);

    person.Object().SetPosition({10, 0, 0});
    person.Object().SetActive(true);
    RunFrames(5);
    // Compared exactly, since a kinematic body is not moved by gravity.
    EXPECT_EQ(person.Object().Position(), Vec3(10, 0, 0));
    EXPECT_FALSE(person.Object().Get<Collider>()->IsSolid());
    // A new life must not add a second behaviour beside the first.
    EXPECT_EQ(person.Object().GetAll<FallingObjectBehaviour>().size(), 1u);

    // Back in its pool and out again within one frame.
    person.Behaviour()->ForceDisableObject();
    person.Object().SetActive(true);
    Drive(hole, {10, 0, 0});
    RunSeconds(1.5);
    // Hole 2 takes it, the forced disabling is noted as -1 with no hole, and hole 2 takes it
    // again.
    EXPECT_EQ(match->captures, (std::vector{2, -1, 2}));
}

TEST_F(FallingObjectTest, AThingRespawnsAtItsPlaceOnTheTurnedMapAndCanBeEatenAgain) {
    match->respawns = true;
    FeatureManager::Config().EasySwallow.Override(true);
    const FallingObject& crate = AddThing("test_crate", {0, 0, 10});
    RunFrames(2);
    map->SetRotation(FromYaw(90));
    // The turn carries the crate from (0, 0, 10) to (10, 0, 0), where this hole waits.
    Hole& hole = AddHole(0, 1, {10, 0, 0});
    RunSeconds(1);
    // Moved away so that the crate is not swallowed again as soon as it returns.
    hole.Object().SetPosition(Vec3(0));
    RunSeconds(31.5);
    // Asked with size 20, so that a refusal can't come from the crate being too large.
    EXPECT_FALSE(crate.Behaviour()->IsValidTarget(20));

    RunSeconds(2);
    EXPECT_LT(glm::distance(crate.Object().Position(), {10, 0, 0}), 0.02f);
    EXPECT_TRUE(crate.Behaviour()->IsValidTarget(1));
    EXPECT_TRUE(crate.Object().Get<Collider>()->IsSolid());

    AddHole(1, 2, {10, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(match->captures, (std::vector{0, 1}));
}

TEST_F(FallingObjectTest, BotsAimOnlyForWhatTheyCouldReach) {
    const struct {
        FallingObjectData data;
        float height;
        bool valid;
    } cases[] = {{{.botSizeRequired = 5}, 0, true},   {{.botSizeRequired = 6}, 0, false},
                 {{.onlyForPlayer = true}, 0, false}, {{.botSizeRequired = 4}, 3, false},
                 {{.botSizeRequired = 5}, 3, true},   {{}, -6, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(AddThing("test_crate", UP * c.height, c.data).Behaviour()->IsValidTarget(5), c.valid);
    }
}

TEST_F(FallingObjectTest, ItsSizeFollowsTheScoreTableShrinkingAndItsFootprint) {
    config->scoreConfig = {.UseScore = true, .Score3 = 5};
    FallingObject& listed = AddThing("test_crate", Vec3(0), {.points = 3});
    FallingObject& unlisted = AddThing("test_crate", {5, 0, 0}, {.sizeRequired = 7, .points = 25});
    RunFrames(2);
    // Three points are looked up as Score3, which gives 5; 25 points have no entry here, so that
    // crate keeps its own 7.
    EXPECT_EQ(listed.SizeRequired(), 5);
    EXPECT_EQ(unlisted.SizeRequired(), 7);

    listed.Shrink();
    listed.Shrink();
    RunSeconds(2);
    // Halved once and rounded down, 5 becomes 2; had the second call counted too, it would be
    // smaller still.
    EXPECT_EQ(listed.SizeRequired(), 2);
    EXPECT_NEAR(listed.Object().Get<Collider>()->WorldBounds().max.y, 0.5f, 0.02f);

    EXPECT_EQ(unlisted.RecalculateSize({Vec3(0), {4, 1, 2}}), 3);
    EXPECT_EQ(unlisted.BotSizeRequired(), 4);
    // A depth of 5 does not raise the size when the width is 1, whereas 4 by 2 asks for 3.
    EXPECT_EQ(unlisted.RecalculateSize({Vec3(0), {1, 1, 5}}), 1);
}

TEST_F(FallingObjectTest, TheSeeThroughDoubleIsOnlyALook) {
    SceneObject& tower = AddThing("test_tower", {3, 0, 0}).Object();
    auto& transparency = tower.Add<FallingObjectTransparency>();
    transparency.Init();
    const ModelRenderer& own = *tower.Get<ModelRenderer>();
    const ModelRenderer& copy = *tower.FindChild("test_tower (Transparent)")->Get<ModelRenderer>();
    for (const bool state : {true, false}) {
        transparency.SetTransparent(state);
        EXPECT_EQ(own.IsRunning(), !state);
        EXPECT_EQ(copy.IsRunning(), state);
    }
    EXPECT_LT(copy.material.color.a, 1);
    EXPECT_EQ(copy.Object().Position(), tower.Position());
    // The copy must bring no collider of its own and must not be registered as a second thing to
    // eat.
    EXPECT_EQ(tower.GetAllInChildren<Collider>().size(), 1u);
    EXPECT_EQ(match->registered, 1);
}

} // namespace
