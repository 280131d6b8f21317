#include "match/core/maps/format/Paving.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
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

} // namespace
} // namespace game
