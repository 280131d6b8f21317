/*
 * Fills a map's paths with movers taken from pools. OnStart builds the pools first, because
 * spawning draws from them, and then places the first movers of the usable sets. While a match is
 * running, OnUpdate gives a usable set a chance to spawn when its time has come. Both ways end in
 * Spawn, but just the movers from the clock are listed in `spawned` and count towards maxObjects.
 */
#include "match/core/movers/MovableManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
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
/// Holds the longest vehicle in any lane.
constexpr float MOVER_RADIUS = 7;
constexpr int HIDING_TRIES = 8;

struct Place {
    SplinePath* spline;
    // Drawn anew for a Place whose braces leave it out, so naming just a path gives a random point
    // on it.
    float share = Random::Value();
};

bool IsInView(const Place& place) {
    const Spline& line = place.spline->line;
    const Vec3 position = place.spline->Object().ToWorld(line.PositionAt(place.share * line.Length()));
    return Camera::Main() && Camera::Main()->CurrentView().Sees({position, MOVER_RADIUS});
}

/// Where the player will not see a mover appear, unless the camera takes in nearly all the set's paths.
Place DrawHiddenPlace(const MovableSet& set) {
    Place place{&set.GetRandomSpline()};
    // Draws up to 7 more places after the first, 8 in all, and takes the last one unchecked.
    // Without a main camera the first is accepted.
    for (int tries = 1; tries < HIDING_TRIES && IsInView(place); ++tries) {
        place = {&set.GetRandomSpline()};
    }
    return place;
}

SceneObject& Spawn(const MovableSet& set, const Place& place) {
    MovableSplineAdapter& mover = set.GetRandomMovable();
    mover.Object().SetPosition(PARKING);
    // Also makes the controller jump at its next advance, so the mover does not travel visibly
    // from PARKING to its path.
    mover.SetInitialPosition(place.share);
    mover.SetSpline(*place.spline);
    return mover.Object();
}

void Prespawn(const MovableSet& set) {
    if (set.setName == "Animals") {
        Spawn(set, {&set.GetRandomSpline()});
    }
    for (const Ref<SplinePath>& spline : set.splines) {
        // The comparison becomes a number: 1 for Vehicles, 0 for a name other than People. A path
        // listed twice is filled twice.
        const int count =
            set.setName == "People" ? Random::Range(0, MOST_PEOPLE_AT_FIRST + 1) : set.setName == "Vehicles";
        for (int i = 0; i < count; ++i) {
            Spawn(set, {spline.Get()});
        }
    }
}

void SpawnIfThereIsRoom(MovableSet& set) {
    std::erase_if(set.spawned,
                  [](const Ref<SceneObject>& mover) { return !mover || !mover->IsActiveSelf(); });
    // An empty spawnsLeft is unequal to 0 and so means no limit, while 2 allows two more spawns
    // and then stops.
    if (set.spawnsLeft != 0 && (!set.setMaxObjects || CountOf(set.spawned) < set.maxObjects)) {
        set.spawned.emplace_back(Spawn(set, DrawHiddenPlace(set)));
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
    // Comes after the first movers are placed, so a match without endless spawning still has
    // those.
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
            // Set even if there was no room, so a full set waits a new interval before it tries
            // again.
            set.spawnTime = Time::Now() + set.GetNextSpawnTime();
        }
    }
}

} // namespace game
