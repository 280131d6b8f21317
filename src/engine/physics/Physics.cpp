/*
 * Answers casts and overlap queries from the collider grid, and passes steps and layer rules on to
 * the physics world. A query goes in two passes: CollidersAlong gathers by bounding box what may
 * be hit, then an exact test, Sweep or a volume overlap, decides. The grid is refreshed at the
 * start of each query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <optional>

namespace engine {
namespace {

// Also bounds an infinite cast, which CollidersAlong could not finish: 2000 makes at most 84
// stretches of 24.
constexpr float LONGEST_CAST = 2000;
/// A long cast searches the grid a stretch at a time, not the whole square that it crosses.
constexpr float CAST_STRETCH = 24;
constexpr float TOUCHING = 1e-3f;
constexpr int MOST_ADVANCES = 32;

struct Cast {
    Vec3 origin;
    Vec3 direction;
    float radius;
    float distance;
};

/// Advances to the plane through the collider's nearest point, again and again. A convex shape lies wholly
/// behind that plane, so the ball never overshoots.
std::optional<CastHit> Sweep(const Cast& cast, Collider& collider) {
    const Volume& volume = collider.KnownVolume();
    CastHit hit{.collider = &collider};
    for (int i = 0; i < MOST_ADVANCES && hit.distance <= cast.distance; ++i) {
        const Vec3 center = cast.origin + cast.direction * hit.distance;
        const Vec3 away = center - volume.NearestCorePoint(center);
        const float clearance = glm::length(away) - volume.radius;
        // The start is inside the collider itself, not just within the ball's radius of it, so it
        // is no hit.
        if (i == 0 && clearance <= 0) {
            return std::nullopt;
        }
        // Close to the core the offset is too short to give a steady direction, so the last normal
        // is kept.
        if (glm::length(away) > TOUCHING || i == 0) {
            hit.normal = glm::normalize(away);
        }
        const float approach = -glm::dot(cast.direction, hit.normal);
        if (approach <= 1e-5f) {
            return std::nullopt;
        }
        if (clearance - cast.radius <= TOUCHING) {
            hit.point = center - hit.normal * clearance;
            return hit;
        }
        // A ball of radius 0.5 whose center starts 10 from a wall and heads straight in has
        // approach 1 and moves 9.5, to touch; at 60 degrees off the normal, approach is 0.5 and it
        // moves 19.
        hit.distance += (clearance - cast.radius) / approach;
    }
    return std::nullopt;
}

std::vector<Collider*> CollidersAlong(const Cast& cast, LayerMask layers) {
    ColliderGrid& grid = PhysicsWorld::Get().grid;
    grid.Refresh();
    std::vector<Collider*> all;
    for (float start = 0; start <= cast.distance; start += CAST_STRETCH) {
        const Vec3 from = cast.origin + cast.direction * start;
        const Vec3 to = cast.origin + cast.direction * std::min(start + CAST_STRETCH, cast.distance);
        const auto found = grid.Find(Widened({glm::min(from, to), glm::max(from, to)}, cast.radius), layers);
        all.insert(all.end(), found.begin(), found.end());
    }
    // Neighbouring stretches can find the same collider, and unique drops only adjacent equals, so
    // the sort comes first.
    std::ranges::sort(all, {}, &Collider::Serial);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

} // namespace

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::Step(float seconds) {
    // Rounded up, so that no step is longer than PHYSICS_STEP: 2.5 of them become 3 steps of 0.83
    // each. Zero seconds gives no steps, and so no division.
    const int steps = CeilToInt(seconds / Time::PHYSICS_STEP);
    for (int i = 0; i < steps; ++i) {
        PhysicsWorld::Get().Step(seconds / steps);
    }
}

void Physics::SetLayersMet(Layer layer, LayerMask others) {
    auto& met = PhysicsWorld::Get().layersMet;
    for (int other = 0; other < Layer::COUNT; ++other) {
        // The others' rows change too, since the solver looks at only one side's mask.
        met[other] = (others >> other & 1) ? met[other] | layer.Mask() : met[other] & ~layer.Mask();
    }
    met[layer.Index()] = others;
}

LayerMask Physics::LayersMet(Layer layer) {
    return PhysicsWorld::Get().layersMet[layer.Index()];
}

std::vector<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return CastSphere(origin, 0, direction, distance, layers);
}

std::vector<CastHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                         LayerMask layers) {
    const Cast cast{origin, Normalized(direction), std::max(radius, 0.0f), std::min(distance, LONGEST_CAST)};
    std::vector<CastHit> hits;
    for (Collider* collider : CollidersAlong(cast, layers)) {
        if (const auto hit = Sweep(cast, *collider)) {
            hits.push_back(*hit);
        }
    }
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Collider*> Physics::Overlap(Vec3 center, float radius, LayerMask layers) {
    const Volume ball = Volume::Ball(center, radius);
    // A distance of 0 makes a single stretch, the box around the ball, whatever the direction.
    auto found = CollidersAlong({center, Vec3(0), radius, 0}, layers);
    std::erase_if(found, [&](const Collider* collider) { return !ball.Overlaps(collider->KnownVolume()); });
    return found;
}

int Physics::AwakeBodyCount() {
    return PhysicsWorld::Get().dynamics.AwakeCount();
}

void Physics::ShowPoses() {
    _world->dynamics.ShowPoses();
}

} // namespace engine
