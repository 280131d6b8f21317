#pragma once

#include "engine/scene/SceneObject.h"
#include "match/core/maps/WalkableGround.h"

namespace game {

/// The places that a map offers to the features that put things on it.
enum class MarkerSet { Events, Powerups, Keys, Stickers, Letters, CandyCanes };

inline constexpr const char* EVENT_POSITIONS_TAG = "EventPositions";
inline constexpr const char* EVENT_ITEMS_TAG = "EventItems";

/// A group of places to start from, one for each hole of a match.
class MapSpawnPoint : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;
};

/// Marks a place where the event mode may put a chest.
class EventPosition : public engine::Component {};

/// Disposes of whatever falls out of the world and lands on its collider.
class MapFallback : public engine::Component {
    void OnCreate() override;
};

/// At the root of a map's scene. Its ground is one mesh from the start, which turns with it.
class Map : public engine::Component {
public:
    std::vector<engine::Ref<MapSpawnPoint>> spawnPoints;

    /// To that heading, not by it.
    void Rotate(float degree);
    /// Wraps round past the last group.
    std::vector<engine::Ref<engine::SceneObject>> GetSpawnPoints(int spawnIndex) const;
    /// The object whose children are the places of that set; it may have none.
    engine::SceneObject& Markers(MarkerSet set) const;
    /// In the map's own coordinates, which turn with it.
    const WalkableGround& Walkable() const { return _walkable; }
    void SetWalkable(WalkableGround walkable) { _walkable = std::move(walkable); }
    /// The nearest place to `position` where a disc of `radius` lies wholly on the ground, at the same
    /// height.
    engine::Vec3 Keep(engine::Vec3 position, float radius) const;

private:
    void Build() override;

    WalkableGround _walkable;
};

} // namespace game
