#include "match/core/movers/MovableManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "match/core/BaseGameManager.h"

namespace game {

using namespace engine;

namespace {

using MovableSet = MovableManager::MovableSet;

constexpr int POOL_SIZE = 4;
constexpr int MOST_PEOPLE_AT_FIRST = 3;
/// Out of every hole's reach, until its path takes it.
constexpr Vec3 PARKING{1000};

SceneObject& Spawn(const MovableSet& set, SplinePath& spline) {
    MovableSplineAdapter& mover = set.GetRandomMovable();
    mover.Object().SetPosition(PARKING);
    mover.SetInitialPosition(Random::Value());
    mover.SetSpline(spline);
    return mover.Object();
}

void Prespawn(const MovableSet& set) {
    if (set.setName == "Animals") {
        Spawn(set, set.GetRandomSpline());
    }
    for (const Ref<SplinePath>& spline : set.splines) {
        const int count =
            set.setName == "People" ? Random::Range(0, MOST_PEOPLE_AT_FIRST + 1) : set.setName == "Vehicles";
        for (int i = 0; i < count; ++i) {
            Spawn(set, *spline);
        }
    }
}

void SpawnIfThereIsRoom(MovableSet& set) {
    std::erase_if(set.spawned,
                  [](const Ref<SceneObject>& mover) { return !mover || !mover->IsActiveSelf(); });
    if (set.spawnsLeft != 0 && (!set.setMaxObjects || CountOf(set.spawned) < set.maxObjects)) {
        set.spawned.emplace_back(Spawn(set, set.GetRandomSpline()));
        if (set.spawnsLeft) {
            --*set.spawnsLeft;
        }
    }
}

} // namespace

void MovableSet::InitializePools(SceneObject& parent) {
    for (const auto& [name, make] : templates) {
        SceneObject& home = asChild ? parent : parent.GetScene().Root();
        movablePools.emplace_back(home.AddChild<ObjectPool>("Pool " + name, make, POOL_SIZE, POOL_SIZE));
    }
}

MovableSplineAdapter& MovableSet::GetRandomMovable() const {
    return GetRandom(movablePools)->GetNext<MovableSplineAdapter>();
}

SplinePath& MovableSet::GetRandomSpline() const {
    return *GetRandom(splines);
}

float MovableSet::GetNextSpawnTime() const {
    return Random::Range(minSpawnTime, maxSpawnTime);
}

void MovableManager::OnStart() {
    for (MovableSet& set : _movableSets) {
        set.InitializePools(Object());
        set.spawnTime = set.minSpawnTime;
    }
    std::ranges::for_each(_movableSets | std::views::filter(&MovableSet::IsUsable), Prespawn);
    if (BaseGameManager::Instance && !BaseGameManager::Instance->SpawnInfiniteMovableElements()) {
        SetEnabled(false);
    }
}

void MovableManager::OnUpdate() {
    const auto& match = BaseGameManager::Instance;
    if (!match || !match->HasGameStarted() || match->HasGameEnded()) {
        return;
    }
    for (MovableSet& set : _movableSets) {
        if (set.IsUsable() && Time::Now() > set.spawnTime) {
            SpawnIfThereIsRoom(set);
            set.spawnTime = Time::Now() + set.GetNextSpawnTime();
        }
    }
}

} // namespace game
