#include "match/core/maps/format/Clipping.h"
#include "engine/core/Random.h"
#include "match/core/maps/format/Contour.h"

#include <gtest/gtest.h>
#include <numbers>

namespace game::clipping {
namespace {

using engine::Vec2;

/// Inside, or on an edge.
bool Holds(const Polygon& polygon, Vec2 point) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) {
            return false;
        }
    }
    return true;
}

float DistanceToEdge(const Polygon& polygon, Vec2 point) {
    return Contour{polygon}.DistanceTo(point);
}

/// A convex polygon of 3 to 12 corners round `center`, from a squashed and turned circle.
Polygon RandomConvex(engine::Generator& random, Vec2 center, float size) {
    const int corners = random.Range(3, 13);
    const Vec2 radii(size, size * random.Range(0.05f, 1.0f));
    const float turn = random.Range(0.0f, 6.3f);
    Polygon polygon;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * (i + random.Range(0.0f, 0.5f)) / corners;
        const Vec2 p(radii.x * std::cos(angle), radii.y * std::sin(angle));
        polygon.push_back(center + Vec2(p.x * std::cos(turn) - p.y * std::sin(turn),
                                        p.x * std::sin(turn) + p.y * std::cos(turn)));
    }
    return Tidied(polygon);
}

TEST(ClippingTest, TellsConvexOutlines) {
    const struct {
        const char* name;
        std::vector<Vec2> corners;
        bool convex;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"square the other way", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        {"repeated corner and closed", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
        {"corner on a side", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"notched", {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, false},
        {"pentagram", {{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}}, false},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        {"flat", {{0, 0}, {1, 0}, {2, 0}}, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(IsConvex(test.corners), test.convex) << test.name;
    }
}

// Sampled: each point of the polygon outside the shrunk hole is in exactly one piece, none inside it, and
// the pieces' areas add up to that. Points right on a cut count as in both pieces of it.
TEST(ClippingTest, SubtractingCoversWhatIsLeftOnce) {
    engine::Generator random(3);
    constexpr float MARGIN = 0.05f;
    for (int trial = 0; trial < 300; ++trial) {
        const Polygon polygon = RandomConvex(random, Vec2(0), random.Range(1.0f, 20.0f));
        const Polygon hole =
            RandomConvex(random, Vec2(random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f)),
                         random.Range(0.5f, 25.0f));
        std::vector<Polygon> pieces;
        Subtract(polygon, hole, MARGIN, pieces);
        float area = 0;
        for (const Polygon& piece : pieces) {
            ASSERT_TRUE(IsConvex(piece)) << trial;
            ASSERT_GT(AreaOf(piece), 0) << trial;
            area += AreaOf(piece);
        }
        int inPolygon = 0;
        int left = 0;
        for (int i = 0; i < 400; ++i) {
            const engine::Rect box = BoxOf(polygon);
            const Vec2 point = box.At(Vec2(random.Value(), random.Value()));
            const bool inHole = Holds(hole, point) && DistanceToEdge(hole, point) > MARGIN;
            if (DistanceToEdge(polygon, point) < 1e-3f ||
                std::abs(DistanceToEdge(hole, point) - MARGIN) < 1e-3f) {
                continue; // Too near an edge for rounding to settle it.
            }
            const auto covering =
                std::ranges::count_if(pieces, [&](const Polygon& p) { return Holds(p, point); });
            const bool wanted = Holds(polygon, point) && !inHole;
            inPolygon += Holds(polygon, point);
            left += wanted;
            ASSERT_EQ(covering, wanted ? 1 : 0) << "trial " << trial << " at " << point.x << ", " << point.y;
        }
        // The sampled share of the polygon that is left agrees with the pieces' area.
        if (inPolygon > 100) {
            EXPECT_NEAR(area / AreaOf(polygon), static_cast<float>(left) / inPolygon, 0.15f) << trial;
        }
    }
}

TEST(ClippingTest, LeavesWholeWhatTheHoleMisses) {
    const Polygon square = Tidied(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Near enough that the boxes overlap, but on the far side of the diagonal.
    const Polygon triangle = Tidied(std::vector<Vec2>{{0.9f, 1.2f}, {1.2f, 0.9f}, {1.2f, 1.2f}});
    std::vector<Polygon> pieces;
    Subtract(square, triangle, 0, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front(), square);
    // A hole over all of it leaves nothing; one that is thinner than twice the margin takes nothing away.
    pieces.clear();
    Subtract(square, Tidied(std::vector<Vec2>{{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}), 0.1f, pieces);
    EXPECT_TRUE(pieces.empty());
    Subtract(square, Tidied(std::vector<Vec2>{{0.5f, -1}, {0.6f, -1}, {0.6f, 2}, {0.5f, 2}}), 0.1f, pieces);
    float area = 0;
    for (const Polygon& piece : pieces) {
        area += AreaOf(piece);
    }
    EXPECT_NEAR(area, 1, 1e-5f);
}

TEST(ClippingTest, GrowsEachSideOut) {
    engine::Generator random(9);
    for (int trial = 0; trial < 100; ++trial) {
        const Polygon polygon = RandomConvex(random, Vec2(0), random.Range(0.1f, 20.0f));
        const Polygon grown = Grown(polygon, 0.01f);
        ASSERT_EQ(grown.size(), polygon.size());
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            ASSERT_LE(glm::distance(grown[i], polygon[i]), 0.04f + 1e-5f) << trial;
            // Even beside the sharpest corners the sides move out, if by less.
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            const Vec2 out = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
            ASSERT_TRUE(Holds(grown, a)) << trial;
            ASSERT_TRUE(Holds(grown, (a + b) / 2.0f + out * 1e-4f)) << trial;
            ASSERT_FALSE(Holds(grown, (a + b) / 2.0f + out * 0.02f)) << trial;
        }
    }
}

} // namespace
} // namespace game::clipping
