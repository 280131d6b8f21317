/*
 * Finds a target by listing the valid objects with their squared distances, then drawing one at
 * random from a band near the closest or the furthest. Survey makes the list, and the two static
 * choosers narrow their own copy of it. An empty list leads to no target, whether nothing was
 * found or the finder is resting.
 */
#include "match/core/bots/TargetFinder.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float REST_SECONDS = 0.2f;
// In squared units.
constexpr IVec2 CLOSEST_BAND{200, 500};
constexpr Vec2 FURTHEST_BAND{150, 500};

} // namespace

TargetFinder::Items TargetFinder::Survey(const Hole& hole) {
    Items items;
    if (!_rest.HasPassed()) {
        return items;
    }
    const auto& objects = BaseGameManager::Instance->CurrentFallingObjects();
    const Vec3 position = hole.Object().Position();
    items.reserve(objects.size());
    for (const auto& object : objects) {
        if (object && object->IsValidTarget(hole.Level())) {
            items.push_back({object.Get(), LengthSquared(object->Object().Position() - position)});
        }
    }
    // Only a fruitless pass starts the rest; at 60 frames a second it spares about 12 passes.
    if (items.empty()) {
        _rest = Deadline(REST_SECONDS, TimeBase::Scaled);
    }
    return items;
}

FallingObjectBehaviour* TargetFinder::AmongClosest(Items items, const FallingObjectBehaviour* passedOver) {
    const ItemDistance* closest = nullptr;
    for (const ItemDistance& item : items) {
        if (item.Item != passedOver && (!closest || item.Distance < closest->Distance)) {
            closest = &item;
        }
    }
    if (!closest) {
        return nullptr;
    }
    // With the nearest at 10 units and a draw of 300, the limit is 100 + 300 = 400, so everything
    // nearer than 20 units takes part. passedOver has no say in the limit, but stays in the draw
    // if it lies within it.
    const float limit = closest->Distance + static_cast<float>(RandomBetween(CLOSEST_BAND));
    std::erase_if(items, [limit](const ItemDistance& item) { return item.Distance >= limit; });
    return items.empty() ? nullptr : GetRandom(items).Item;
}

FallingObjectBehaviour* TargetFinder::AmongFurthest(Items items) {
    if (items.empty()) {
        return nullptr;
    }
    const float furthest = std::ranges::max(items, {}, &ItemDistance::Distance).Distance;
    // Squares make the band thin far out: with the furthest at 60 units, a draw of 400 gives 3600
    // - 400 = 3200, or beyond about 56.6 units. If everything is close by, the limit can fall
    // below zero and nothing is dropped.
    const float limit = furthest - RandomBetween(FURTHEST_BAND);
    std::erase_if(items, [limit](const ItemDistance& item) { return item.Distance <= limit; });
    return items.empty() ? nullptr : GetRandom(items).Item;
}

} // namespace game
