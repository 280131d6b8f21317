/*
 * Measures how far inside the ground a point lies and how a disc is moved to fit on it. Clearance
 * gives a signed distance to the nearest bound, wall or open sea, negative beyond it, and Keep
 * returns a centre whose disc stays clear of both. The expected values are plain geometry,
 * compared within one cell.
 */
#include "match/core/maps/WalkableGround.h"

#include "support/EngineTest.h"
#include "support/MapText.h"

using namespace engine;
using namespace game;

namespace {

constexpr float NEAR = WalkableGround::CELL;
constexpr Color SEA = Color::Hex(0x2050e0);

/// The walled field with a shore across it at z = -10: sea to the south, which reaches past the wall, and a
/// pond of the same sea inland.
WalkableGround Shore() {
    // Static, so the plan is made on the first call and shared by later ones. The green strip is
    // 110 deep about z = 45, so it starts at 45 - 55 = -10, the shore line.
    static const MapPlan plan = PlanField("  rect 3000 3000 #2050e0\n"
                                          "  rect 3000 110 #40b040 at 0 45\n"
                                          "  disc 6 #2050e0 at 0 30\n");
    return WalkableGround(plan, MapVariant::Normal, std::array{SEA});
}

class WalkableGroundTest : public EngineTest {};

TEST_F(WalkableGroundTest, MeasuresTheRoomToTheWallAndTheOpenSea) {
    const WalkableGround field(PlanField(""), MapVariant::Normal, {});
    EXPECT_NEAR(field.Clearance({0, 0}), 50, NEAR);
    EXPECT_NEAR(field.Clearance({45, 0}), 5, NEAR);
    EXPECT_NEAR(field.Clearance({0, 60}), -10, NEAR);
    // The wall's corners are rounded by 20.
    EXPECT_NEAR(field.Clearance({45, 45}), 20 - std::sqrt(2.0f) * 15, NEAR);

    const WalkableGround shore = Shore();
    EXPECT_NEAR(shore.Clearance({0, 0}), 10, NEAR);
    EXPECT_NEAR(shore.Clearance({0, -30}), -20, NEAR);
    EXPECT_NEAR(shore.Clearance({0, 30}), 20, NEAR) << "the pond is land-locked, and crossed as ground";
    EXPECT_LT(WalkableGround().Clearance({0, 0}), -1000) << "no ground at all";
}

TEST_F(WalkableGroundTest, KeepsTheWholeDiscOnTheGroundAndLeavesItWhereItFits) {
    const WalkableGround shore = Shore();
    const float reach = 4 + WalkableGround::MARGIN;
    struct Case {
        Vec2 center;
        Vec2 kept;
    };
    for (const Case& test :
         {Case{{10, 20}, {10, 20}}, Case{{0, 30}, {0, 30}}, Case{{10, -8}, {10, -10 + reach}},
          Case{{10, -30}, {10, -10 + reach}}, Case{{49, 20}, {50 - reach, 20}},
          Case{{-60, 10}, {-50 + reach, 10}}, Case{{48, -9}, {50 - reach, -10 + reach}}}) {
        const Vec2 kept = shore.Keep(test.center, 4);
        EXPECT_NEAR(kept.x, test.kept.x, NEAR) << test.center.x << ", " << test.center.y;
        EXPECT_NEAR(kept.y, test.kept.y, NEAR) << test.center.x << ", " << test.center.y;
        // Compared without the tolerance: a centre slightly off is accepted, a disc of radius 4
        // over the edge is not.
        EXPECT_GE(shore.Clearance(kept), 4) << test.center.x << ", " << test.center.y;
    }
}

} // namespace
