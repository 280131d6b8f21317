/*
 * Finds ways for a hole round a map's invisible walls by probing the physics in evenly spaced
 * headings. RoomAlong measures how far the hole can go; OpenHeading weighs that against the wished
 * direction, and FindDetour uses it to lay out possible turning points. No state is kept between
 * calls.
 */
#include "drive/Wayfinding.h"

#include "engine/core/Vectors.h"
#include "engine/physics/Physics.h"
#include "foundation/components/MathUtils.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/format/Contour.h"
#include "match/core/steering/HoleController.h"

namespace game::drive {

using namespace engine;

namespace {

// One heading every 15 degrees.
constexpr int HEADINGS = 24;
constexpr float LONGEST_LEG = 250;
// A free leg of 250 is tried at 250, 240 and so on down to 10, so a search looks at up to 24 * 25
// = 600 turning points.
constexpr float LEG_STEP = 10;

Vec2 Heading(int index) {
    return MathUtils::FloatToVector2(360.0f * static_cast<float>(index) / HEADINGS);
}

/// How far the hole can go before a wall stops it, up to `limit`.
float RoomAlong(const Hole& hole, Vec2 heading, float limit) {
    // The sphere grows with the hole, so a large hole is stopped where a thin ray would pass. The
    // front hit is taken as the nearest.
    const auto hits =
        Physics::CastSphere(hole.CurrentPosition(), HoleController::WALL_RADIUS_PER_SIZE * hole.Size(),
                            OnGround(heading), limit, MatchLayers::InvisibleWall().Mask());
    return hits.empty() ? limit : hits.front().distance;
}

} // namespace

bool IsWallBetween(Vec2 from, Vec2 to) {
    // Equal points are sorted out first, because a zero vector has no direction to normalize.
    return from != to && !Physics::CastRay(OnGround(from), OnGround(Normalized(to - from)),
                                           glm::distance(from, to), MatchLayers::InvisibleWall().Mask())
                              .empty();
}

Vec2 OpenHeading(const Hole& hole, Vec2 wish, float distance) {
    Vec2 best = wish;
    float bestScore = 0;
    for (int i = 0; i < HEADINGS; ++i) {
        // For unit vectors the first factor runs from 0 (opposite) to 2 (straight on). With 10 of
        // room ahead and 100 to the side, the side wins by 1 * 100 to 2 * 10. If all scores are 0,
        // `wish` is returned as it came.
        const float score = (1 + glm::dot(Heading(i), wish)) * RoomAlong(hole, Heading(i), distance);
        if (score > bestScore) {
            best = Heading(i);
            bestScore = score;
        }
    }
    return best;
}

std::optional<Vec2> FindDetour(const Hole& hole, Vec2 goal) {
    const Vec2 start = ToVector2(hole.CurrentPosition());
    if (!IsWallBetween(start, goal)) {
        return std::nullopt;
    }
    std::optional<Vec2> best;
    float shortest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < HEADINGS; ++i) {
        for (float leg = RoomAlong(hole, Heading(i), LONGEST_LEG); leg > 0; leg -= LEG_STEP) {
            const Vec2 turn = start + Heading(i) * leg;
            // The length is compared first, so that a ray is cast only for a way that would beat
            // the best so far.
            if (const float length = leg + glm::distance(turn, goal);
                length < shortest && !IsWallBetween(turn, goal)) {
                best = turn;
                shortest = length;
            }
        }
    }
    return best;
}

} // namespace game::drive
