/*
 * Keeps the list of huntable holes around a bot and surveys the map for items on request. Update
 * rebuilds the list at intervals but prunes it in every call.
 */
#include "match/core/bots/AiLocator.h"

#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

namespace {

template <class Order>
TargetFinder::Items FirstOf(const TargetFinder::Items& items, Order order) {
    // The copy fills only the room it is given, so the size is set first. With fewer than 200
    // items the two lists overlap.
    TargetFinder::Items first(std::min<std::size_t>(items.size(), AiLocator::FOUNDITEMAMOUNT));
    std::ranges::partial_sort_copy(items, first, order, &ItemDistance::Distance, &ItemDistance::Distance);
    return first;
}

} // namespace

void AiLocator::Update() {
    if (Time::Now() - _locateLastTime > LOCATEDELAY) {
        _locateLastTime = Time::Now();
        FindHoles();
    }
    // Between two searches a hole may vanish or stop being a valid target, so readers never wait
    // for the next search.
    std::erase_if(_foundHoles,
                  [this](const Ref<Hole>& other) { return !other || !other->IsValidTarget(_hole.Level()); });
}

float AiLocator::LocateRadius() const {
    // A size of 2 gives a radius of 10, returned as 100.
    const float radius = _hole.Size() * RADIUSMULTIPLIER;
    return radius * radius;
}

AiLocator::FoundedItems AiLocator::FindItems() {
    const TargetFinder::Items items = _finder.Survey(_hole);
    return {FirstOf(items, std::less()), FirstOf(items, std::greater())};
}

void AiLocator::FindHoles() {
    _foundHoles.clear();
    for (const auto& other : BaseGameManager::Instance->CurrentHoles()) {
        if (other && LengthSquared(other->CurrentPosition() - _hole.CurrentPosition()) <
                         other->Size() * other->Size() / 4 + LocateRadius()) {
            _foundHoles.push_back(other);
        }
    }
}

} // namespace game
