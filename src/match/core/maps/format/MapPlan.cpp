/*
 * Turns placed things into the definitions and matrices that a match uses, and answers questions
 * about a plan by scanning its lists. A size, points or transparency given by a thing's kind wins
 * over the value worked out from its bounds and scale. The queries cache nothing, so they reflect
 * the lists as they stand.
 */
#include "match/core/maps/format/MapPlan.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

constexpr float SEE_THROUGH_HEIGHT = 5;

} // namespace

float Thing::Diagonal() const {
    return glm::length(ToVector2(kind->bounds.Size())) * scale;
}

int Thing::FittingSize() const {
    // A diagonal of 3.7 gives 2.06 and so size 3. The small subtraction keeps 3.6 at size 2, even
    // if rounding puts the quotient just above 2.
    return std::max(CeilToInt(Diagonal() / Kind::DIAGONAL_PER_SIZE - 1e-4f), 1);
}

SwallowableDef Thing::ToDef() const {
    FallingObjectData data = kind->data;
    data.sizeRequired = data.botSizeRequired = kind->size.value_or(FittingSize());
    data.points = kind->points.value_or(data.sizeRequired);
    data.canBeTransparent = kind->seeThrough.value_or(kind->bounds.max.y * scale >= SEE_THROUGH_HEIGHT);
    return {.model = kind->model,
            .data = std::move(data),
            .position = position,
            .yaw = yaw,
            .scale = scale,
            .tint = tint};
}

Mat4 Thing::Pose() const {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromYaw(yaw)), Vec3(scale));
}

const Contour* MapPlan::WallOf(MapVariant variant) const {
    const MapVariant layout = variant == MapVariant::Bigger ? variant : MapVariant::Normal;
    // Always and Improved are looked up as Normal. A wall marked Always matches either layout, and
    // the first match wins, so the order of the walls matters.
    const int index = IndexOf(walls, [&](const Boundary& wall) { return CanCoexist(wall.variant, layout); });
    return index < 0 ? nullptr : &walls[index].line;
}

std::vector<std::string> MapPlan::SpawnGroups() const {
    std::vector<std::string> groups;
    for (const Spot& spot : spots) {
        if (spot.IsSpawn() && !Contains(groups, spot.spawnGroup)) {
            groups.push_back(spot.spawnGroup);
        }
    }
    return groups;
}

std::vector<Vec2> MapPlan::SpawnPoints(std::string_view group) const {
    std::vector<Vec2> points;
    for (const Spot& spot : spots) {
        if (spot.spawnGroup == group) {
            points.push_back(spot.position);
        }
    }
    return points;
}

std::vector<Vec2> MapPlan::Markers(MarkerSet set) const {
    std::vector<Vec2> points;
    for (const Spot& spot : spots) {
        if (!spot.IsSpawn() && spot.set == set) {
            points.push_back(spot.position);
        }
    }
    return points;
}

} // namespace game
