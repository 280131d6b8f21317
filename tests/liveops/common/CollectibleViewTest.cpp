/*
 * Checks how a collectible sizes itself to the player's hole and how it reports being swallowed.
 * The fixture puts the view on a crate, and the tests change a hole's level so that its new size
 * reaches the view, which eases its object towards GetScaleForHoleSize. A hole is both created and
 * handed to the match, and only the player's, with id 0, is followed, while any hole may collect.
 */
#include "liveops/common/CollectibleView.h"

#include "support/HoleFieldTest.h"

namespace game {
namespace {

using namespace engine;

/// Notes what it was worth, and to whom it went.
class CountingView final : public CollectibleView {
public:
    using CollectibleView::CollectibleView;

    int eatenHooks = 0;
    std::vector<int> collectedBy;

private:
    // This override replaces the base's own step, so the base has to be called or its setup would
    // not run.
    void OnCreate() override {
        CollectibleView::OnCreate();
        Collect.Connect(this,
                        [this](CollectibleView&, Hole& hole) { collectedBy.push_back(hole.PlayerId()); });
    }
    // Counted apart from the Collect event, so that a test can tell whether the hook and the event
    // each came once.
    void OnEatenInternal() override { ++eatenHooks; }
};

class CollectibleViewTest : public HoleFieldTest {
protected:
    /// A crate of scale 2 (squashed in y and z, which the view ignores) that carries the view.
    CountingView& AddView(Vec3 position, CollectibleSizing sizing = {}) {
        FallingObject& crate = AddThing("test_crate", position);
        // Set before the view is added, so that the view finds x = 2 as its base scale from the
        // start.
        crate.Object().SetLocalScale({2, 0.5f, 3});
        return crate.Object().Add<CountingView>(sizing);
    }

    // The default place is 50 units from the crate at x = 10, so a growing player changes the
    // crate's scale without swallowing it.
    Hole& AddPlayer(int level, Vec3 position = {40, 0, 40}) {
        Hole& hole = AddHole(0, level, position);
        match->AddHole(hole);
        return hole;
    }

    static float ScaleOf(const CollectibleView& view) { return view.Object().LocalScale().x; }
};

TEST_F(CollectibleViewTest, TheFactorIsHalfTheHoleSizeBetweenOneAndTheLargest) {
    const CountingView& usual = AddView({10, 0, 0});
    const CountingView& capped = AddView({-10, 0, 0}, {.maxSize = 0.5f});
    RunFrames();
    // The scale is the base 2 times half the size, with that half held between 1 and 10. Size 1.9
    // gives 0.95, raised to 1, so 2; size 8 gives 4, so 8; size 30 gives 15, cut to 10, so 20.
    const std::pair<float, float> USUAL[] = {{0, 2}, {1.9f, 2}, {2, 2}, {8, 8}, {20, 20}, {30, 20}, {80, 20}};
    for (const auto& [size, scale] : USUAL) {
        EXPECT_FLOAT_EQ(usual.GetScaleForHoleSize(size), scale) << size;
    }
    // The lower bound wins below a half size of 1; above it, a largest factor under 1 holds.
    EXPECT_FLOAT_EQ(capped.GetScaleForHoleSize(1.5f), 2);
    // Half of 8 is 4, cut to 0.5, and 2 * 0.5 = 1. Half of 1.5 is 0.75, raised to 1 without regard
    // to the cap, hence the 2 before.
    EXPECT_FLOAT_EQ(capped.GetScaleForHoleSize(8), 1);
    EXPECT_EQ(usual.Object().LocalScale(), Vec3(2, 0.5f, 3)) << "asking changes nothing";
}

TEST_F(CollectibleViewTest, ItWaitsForThePlayersHoleAndThenEasesToEachNewSize) {
    const CountingView& view = AddView({10, 0, 0});
    RunSeconds(0.5);
    Hole& bot = AddHole(3, 6, {-40, 0, 40});
    match->AddHole(bot);
    // The bot's growth does change its size, so the 0 below shows that the view ignored it, not
    // that nothing happened.
    bot.SetLevel(8);
    RunSeconds(1.2);
    EXPECT_EQ(view.CurrentSize(), 0) << "a bot's hole is not followed";

    Hole& player = AddPlayer(1);
    RunFrames();
    EXPECT_EQ(view.Object().LocalScale(), Vec3(2, 0.5f, 3)) << "no scale until the hole reports a size";
    player.SetLevel(4);
    const float target = view.GetScaleForHoleSize(player.Size());
    float highest = 0;
    // Stepped frame by frame because the overshoot lies in the middle of the ease; looking only at
    // the end would miss it.
    for (int frame = 0; frame < 66; ++frame) {
        RunFrames();
        highest = std::max(highest, ScaleOf(view));
    }
    EXPECT_FLOAT_EQ(view.CurrentSize(), player.Size());
    EXPECT_EQ(view.Object().LocalScale(), Vec3(target)) << "uniform";
    EXPECT_GT(highest, target * 1.02f) << "it overshoots on the way";

    // A second report stops the first tween where it is and goes on from there.
    player.SetLevel(10);
    RunSeconds(0.3);
    const float halfway = ScaleOf(view);
    player.SetLevel(2);
    RunFrames();
    // One frame on, the scale is still close to where the first tween stood. A tween begun from
    // either end of the range could jump.
    EXPECT_NEAR(ScaleOf(view), halfway, 0.25f * halfway);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(ScaleOf(view), view.GetScaleForHoleSize(player.Size()));
}

TEST_F(CollectibleViewTest, DampedGrowthAndSetScaleTo) {
    CountingView& view = AddView({10, 0, 0}, {.scaleRelativeWithMaxDelta = true, .maxSizeDelta = 0.5f});
    Hole& player = AddPlayer(1);
    RunFrames();
    // Read as a hole size: half of 4 is 2, times the base 2 gives 4.
    view.SetScaleTo(4, true);
    EXPECT_EQ(view.Object().LocalScale(), Vec3(4)) << "at once, from a hole size";

    player.SetLevel(10);
    const float size = player.Size();
    // Growth takes the larger of the size already held and 0.5 times the new one; here the 4 held
    // is the smaller.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(view.CurrentSize(), 0.5f * size) << "no less than half the new size";
    player.SetLevel(1);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(view.CurrentSize(), player.Size()) << "a shrinking hole is followed exactly";

    view.SetScaleTo(3, false);
    EXPECT_EQ(view.Object().LocalScale(), Vec3(3)) << "the raw scale";
    EXPECT_EQ(view.CurrentSize(), 3);
    // Changes only the size held, which the next growth is compared with; the scale on screen does
    // not move.
    view.SetSize(7);
    EXPECT_EQ(view.Object().LocalScale(), Vec3(3));
    // A hole of size 10, for example, would ask for 5, and the 7 held is more, so it stays.
    player.SetLevel(6);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(view.CurrentSize(), 7) << "it keeps what it had, being more than half the new size";
}

TEST_F(CollectibleViewTest, WithoutFollowingItStaysAsItWas) {
    const CountingView& view = AddView({10, 0, 0}, {.scaleWithPlayer = false});
    Hole& player = AddPlayer(1);
    RunFrames();
    player.SetLevel(9);
    RunSeconds(1.1);
    EXPECT_EQ(view.Object().LocalScale(), Vec3(2, 0.5f, 3));
}

TEST_F(CollectibleViewTest, ABotsSwallowCollectsItOnceEvenWhenItGrowsBack) {
    // Lets the swallowed crate return, without which there would be no second capture to test.
    match->respawns = true;
    AddPlayer(1);
    Hole& bot = AddHole(2, 3, {10, 0, 0});
    match->AddHole(bot);
    const CountingView& view = AddView({10, 0, 0});
    RunSeconds(4);
    EXPECT_EQ(view.collectedBy, std::vector{2});
    EXPECT_EQ(view.eatenHooks, 1);

    // It comes back where it stood, and is swallowed again: that is worth nothing more.
    RunSeconds(32);
    // Two captures by the bot prove that the crate was swallowed again, so the single entry below
    // is not just for want of a second swallow.
    EXPECT_EQ(match->captures, (std::vector{2, 2}));
    EXPECT_EQ(view.collectedBy, std::vector{2});
    EXPECT_EQ(view.eatenHooks, 1);
}

TEST_F(CollectibleViewTest, DestructRemovesItsObject) {
    CountingView& view = AddView({10, 0, 0});
    // Taken before Destruct, as the view goes with its object; the reference turns false once the
    // object is gone.
    const Ref<SceneObject> object = view.Object();
    view.Destruct();
    RunFrames();
    EXPECT_FALSE(object);
}

} // namespace
} // namespace game
