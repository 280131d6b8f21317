/*
 * Checks how the pile inside the belly is built from score slices, by counting and measuring the
 * object views in the world. SetFill lays the slices in list order from the bottom up; with its
 * second argument true it holds the last slice back until FallInObjects drops it, and
 * DecreaseFillTo takes objects off the top. Heights are compared as fill fractions, and expected
 * counts come from the layout's own pile positions, so the tests follow a changed layout. Frames
 * must run after a change before the world is read.
 */
#include "liveops/belly/HoleBellyV2InteriorView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "liveops/belly/HoleBellyV2Layout.h"
#include "liveops/belly/HoleBellyV2ObjectView.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace game {
namespace {

using engine::World;

class HoleBellyV2InteriorViewTest : public EngineTest {
protected:
    HoleBellyV2InteriorViewTest() {
        view.SetEnabled(true);
        RunFrames();
    }

    static ConcreteScoreModel Slice(float fraction, std::string model) {
        // A braced list is evaluated left to right, so the score entry copies the name before the
        // model list takes it over by move.
        return {fraction, {550, model}, {std::move(model)}};
    }
    /// The heights, as fill fractions, of the objects of that model in the pile.
    static std::vector<float> Heights(std::string_view model) {
        std::vector<float> heights;
        for (const HoleBellyV2ObjectView* object :
             World::FindAll<HoleBellyV2ObjectView>(engine::Search::All)) {
            // Objects already marked for destruction are skipped, so a count taken soon after
            // spending leaves out those on their way out.
            if (object->Object().Name() == model && !object->Object().IsDoomed()) {
                heights.push_back(
                    HoleBellyV2InteriorView::GetFractionFromY(object->Object().LocalPosition()));
            }
        }
        return heights;
    }
    // Counts the layout's places from the floor up to this fraction, both ends included. Places
    // below 0 are left out.
    static int PositionsUpTo(float fraction) {
        return static_cast<int>(
            std::ranges::count_if(HoleBellyV2Layout::Pile().positions, [=](const BellyPoint& p) {
                const float f = HoleBellyV2InteriorView::GetFractionFromY(p.Vec());
                return f >= 0 && f <= fraction;
            }));
    }

    HoleBellyV2InteriorView& view = World::Create("interior").Add<HoleBellyV2InteriorView>();
};

TEST_F(HoleBellyV2InteriorViewTest, EachSliceFillsItsOwnBandOfThePileOldestAtTheBottom) {
    view.SetFill({Slice(0.25f, "barrel"), Slice(0.25f, "person")}, false);
    RunFrames();
    const std::vector<float> old = Heights("barrel");
    const std::vector<float> newest = Heights("person");
    ASSERT_FALSE(old.empty());
    ASSERT_FALSE(newest.empty());
    EXPECT_LE(std::ranges::max(old), 0.25f);
    EXPECT_GT(std::ranges::min(newest), 0.25f);
    EXPECT_LE(std::ranges::max(newest), 0.5f);
    // The sum catches a place skipped or filled twice at the 0.25 border, which the bounds above
    // would let pass.
    EXPECT_EQ(static_cast<int>(old.size() + newest.size()), PositionsUpTo(0.5f));
}

TEST_F(HoleBellyV2InteriorViewTest, ASliceStillToFallInIsLeftOutOfThePileAndThenDropsByTheCoefficient) {
    // FallInObjects gets a pointer to the last element, so the slices live in a named vector that
    // outlasts the call.
    const std::vector<ConcreteScoreModel> scores{Slice(0.25f, "barrel"), Slice(1.0f / 12, "person")};
    view.SetFill(scores, true);
    RunFrames();
    EXPECT_TRUE(Heights("person").empty());
    EXPECT_EQ(static_cast<int>(Heights("barrel").size()), PositionsUpTo(0.25f));

    view.FallInObjects(&scores.back());
    RunFrames();
    const float coefficient = HoleBellyV2Layout::Get().spawnObjectsCoefficient;
    // The number that falls is the coefficient times the slice's fraction, rounded up: a
    // coefficient of 100 would give 8.33, so 9 objects.
    EXPECT_EQ(Heights("person").size(), static_cast<std::size_t>(std::ceil(coefficient / 12)));
}

/// The pile keeps its colliders, so that the newest slice lies on top of it, where spending takes it first.
TEST_F(HoleBellyV2InteriorViewTest, TheNewestSliceComesToRestOnTopOfThePile) {
    const std::vector<ConcreteScoreModel> scores{Slice(0.5f, "barrel"), Slice(1.0f / 12, "person")};
    view.SetFill(scores, true);
    RunFrames();
    const float top = std::ranges::max(Heights("barrel"));
    view.FallInObjects(&scores.back());
    RunSeconds(3);
    const std::vector<float> fallen = Heights("person");
    ASSERT_FALSE(fallen.empty());
    // One object's size of slack: the top of the pile is uneven.
    const float object = HoleBellyV2InteriorView::ObjectSize() /
                         (HoleBellyV2Layout::Get().positionMax - HoleBellyV2Layout::Get().positionMin);
    EXPECT_GE(std::ranges::min(fallen), top - object);
}

TEST_F(HoleBellyV2InteriorViewTest, SpendingFillRemovesEveryObjectAboveTheNewLevel) {
    view.SetFill({Slice(0.5f, "barrel"), Slice(0.5f, "person")}, false);
    RunFrames();
    // Two thirds cuts through the upper slice, which spans 0.5 to 1: the barrels below stay whole
    // and the persons keep 0.5 to 0.667.
    const engine::Promise done = view.DecreaseFillTo(2.0f / 3);
    RunSeconds(1);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_LE(std::ranges::max(Heights("person")), 2.0f / 3);
    EXPECT_EQ(static_cast<int>(Heights("barrel").size() + Heights("person").size()), PositionsUpTo(2.0f / 3));
}

} // namespace
} // namespace game
