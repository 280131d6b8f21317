#include "match/core/maps/format/Paving.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <ranges>
#include <set>

namespace game {
namespace {

using engine::Vec2;

Patch Square(Vec2 center, float size, Patch::Layer layer, Patch::Use use = Patch::Use::Open) {
    Contour outline = Contour::Rectangle(Vec2(size));
    for (Vec2& point : outline.points) {
        point += center;
    }
    return {outline, {}, layer, use};
}

/// Small patches, patches wider than the index's squares, drawings and stacked layers, over one field.
void Scatter(paving::Ground& ground, int count, engine::Generator& random) {
    for (int i = 0; i < count; ++i) {
        const Vec2 center(random.Range(-200.0f, 200.0f), random.Range(-200.0f, 200.0f));
        const float size = random.Value() < 0.04f ? random.Range(40.0f, 400.0f) : random.Range(0.5f, 30.0f);
        const auto layer = static_cast<Patch::Layer>(random.Range(0, 5));
        ground.push_back(
            Square(center, size, layer, random.Value() < 0.2f ? Patch::Use::Drawing : Patch::Use::Open));
    }
}

TEST(GroundIndexTest, FindsWhatAPlainSearchFinds) {
    engine::Generator random(7);
    paving::Ground ground{Square(Vec2(0), 4000, Patch::Layer::Land),
                          Square(Vec2(0), 300, Patch::Layer::Land)};
    Scatter(ground, 600, random);
    paving::GroundIndex index;
    // Built in two goes, as the planner commits, then again after the ground was cut back.
    index.Extend(std::span(ground).first(300));
    index.Extend(ground);
    ground.resize(450);
    index.Extend(ground);
    ASSERT_EQ(index.Size(), 450u);
    Scatter(ground, 300, random);
    index.Extend(ground);

    std::set<const Patch*> seen;
    for (int i = 0; i < 20000; ++i) {
        const Vec2 point(random.Range(-260.0f, 260.0f), random.Range(-260.0f, 260.0f));
        const Patch* found = paving::PatchAt(ground, point);
        ASSERT_EQ(index.At(ground, point), found) << point.x << ", " << point.y;
        seen.insert(found);
    }
    EXPECT_GT(seen.size(), 100u) << "too few patches show for the test to tell";
    EXPECT_EQ(index.At(ground, Vec2(1e9f, 0)), nullptr);
    EXPECT_EQ(index.At(ground, Vec2(1900, -1900)), &ground[0]);
}

/// A town's worth of ground as the planner lays it, each patch in a colour of its own.
paving::Ground Town() {
    paving::Ground ground{Square(Vec2(0), 400, Patch::Layer::Land)};
    const Contour park{{{-30, -20}, {10, -25}, {12, 5}, {-5, -2}, {-25, 15}}};
    const paving::Ground rim = paving::EdgeOf(std::array{Patch{park, {}}}, 1.5f, {});
    ground.insert(ground.end(), rim.begin(), rim.end());
    ground.push_back({park, {}});
    const std::vector<paving::Road> roads{
        {.middle = {{{-60, 10}, {0, 12}, {20, 30}, {22, 70}}, false}, .width = 6, .walk = 2},
        {.middle = {{{5, -60}, {8, 60}}, false}, .width = 5, .walk = 1.5f},
    };
    for (const paving::Road& road : roads) {
        paving::AddRoad(ground, road);
    }
    paving::MarkRoads(ground, roads);
    engine::Generator random(5);
    for (int i = 0; i < 40; ++i) {
        const Vec2 center(random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f));
        ground.push_back(Square(center, random.Range(0.5f, 12.0f),
                                static_cast<Patch::Layer>(random.Range(0, 6)),
                                random.Value() < 0.3f ? Patch::Use::Drawing : Patch::Use::Open));
    }
    std::ranges::stable_sort(ground, {}, &Patch::layer);
    for (std::size_t i = 0; i < ground.size(); ++i) {
        ground[i].color = {static_cast<float>(i) / ground.size(), 0, 0};
    }
    return ground;
}

// What shows at a point is the uppermost patch there, as when the patches were drawn over one another; and
// nearly every point is covered once, but for slivers along the cuts and what is too small to cut round.
TEST(UncoveredTest, ShowsTheUppermostPatchCoveringEachPlaceOnce) {
    const paving::Ground ground = Town();
    const paving::Ground pieces = paving::Uncovered(ground);
    engine::Generator random(11);
    int samples = 0;
    int layers = 0;
    int covers = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec2 point(random.Range(-70.0f, 70.0f), random.Range(-70.0f, 70.0f));
        if (std::ranges::any_of(
                ground, [&](const Patch& patch) { return patch.outline.DistanceTo(point) < 0.05f; })) {
            continue; // Where the pieces run under the edges of others, or rounding settles it.
        }
        const auto uppermost = std::ranges::find_if(
            ground | std::views::reverse, [&](const Patch& patch) { return patch.outline.Contains(point); });
        const auto shown =
            std::ranges::find_if(pieces, [&](const Patch& piece) { return piece.outline.Contains(point); });
        ASSERT_NE(shown, pieces.end()) << "a crack at " << point.x << ", " << point.y;
        ASSERT_EQ(shown->color, uppermost->color) << point.x << ", " << point.y;
        ++samples;
        layers += static_cast<int>(
            std::ranges::count_if(ground, [&](const Patch& patch) { return patch.outline.Contains(point); }));
        covers += static_cast<int>(
            std::ranges::count_if(pieces, [&](const Patch& piece) { return piece.outline.Contains(point); }));
    }
    EXPECT_GT(layers, samples * 1.3) << "too little overlaps for the test to tell";
    EXPECT_LT(covers, samples * 1.05) << "layers " << layers << " in " << samples;
}

} // namespace
} // namespace game
