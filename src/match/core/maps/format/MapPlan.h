#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Environment.h"
#include "match/core/maps/Map.h"
#include "match/core/maps/format/Contour.h"
#include "match/core/objects/Swallowable.h"

namespace game {

/// The layout that something belongs to. The configuration chooses between the normal and the bigger one, and
/// may add the improved spawns to either.
enum class MapVariant { Always, Normal, Bigger, Improved };

inline bool CanCoexist(MapVariant a, MapVariant b) {
    return std::min(a, b) != MapVariant::Normal || std::max(a, b) != MapVariant::Bigger;
}

enum class Weather { None, Snow, Embers, Leaves, Dust, Sparkles };

inline constexpr engine::EnumNames<MarkerSet>
    MARKER_SETS("events powerups keys stickers letters candy_canes");
inline constexpr int MARKER_SET_COUNT = 6;

/// A sort of thing that stands on maps.
struct Kind {
    /// A hole of level n is 2n across, and needs some play to swallow cleanly.
    static constexpr float DIAGONAL_PER_SIZE = 1.8f;

    std::string name;
    std::string model;
    float scale = 1;
    /// Each follows from the model where it is not given.
    std::optional<int> size;
    std::optional<int> points;
    std::optional<bool> seeThrough;
    std::vector<engine::Color> tints;
    FallingObjectData data;
    /// The model's, and the corners of its collider.
    engine::Bounds bounds;
    std::vector<engine::Vec3> hull;
};

struct Thing {
    bool IsPickup() const { return !isScenery && kind->data.coinsValue + kind->data.gemsValue > 0; }
    float Diagonal() const;
    /// The smallest that its footprint allows.
    int FittingSize() const;
    SwallowableDef ToDef() const;
    engine::Mat4 Pose() const;

    std::shared_ptr<const Kind> kind;
    engine::Vec3 position{0};
    float yaw = 0;
    /// With its kind's.
    float scale = 1;
    engine::Color tint;
    MapVariant variant = MapVariant::Always;
    bool isScenery = false;
    /// What it may turn into at the start of a match, its own kind among them; the plan counts only that.
    std::vector<std::shared_ptr<const Kind>> alternatives;
};

/// A piece of the ground.
struct Patch {
    /// From the bottom up; within one, later patches lie on top.
    enum class Layer { Land, Pavement, Kerb, Road, Marks, Over };
    /// What may be put on it by chance: anything, only what was meant for that very spot, or nothing. A mere
    /// drawing leaves that to the ground below.
    enum class Use { Open, Walkway, Clear, Drawing };

    Contour outline;
    engine::Color color;
    Layer layer = Layer::Land;
    Use use = Use::Open;
    bool ripples = false;
    engine::Rect box = outline.Box();
};

/// A spawn point of a named group, or else a marker.
struct Spot {
    engine::Vec2 position{0};
    std::string spawnGroup;
    MarkerSet set = MarkerSet::Events;
    float radius = 1.2f;

    bool IsSpawn() const { return !spawnGroup.empty(); }
};

struct Boundary {
    Contour line;
    MapVariant variant = MapVariant::Always;
};

struct MoverPlan {
    /// "People", "Vehicles" or "Animals"; empty for a roamer.
    std::string setName;
    std::vector<std::shared_ptr<const Kind>> kinds;
    std::vector<Contour> paths;
    int each = 1;
    // Ranges.
    engine::Vec2 speed{1, 1.7f};
    engine::Vec2 lane{-0.5f, 0.5f};
    engine::Vec2 interval{4, 8};
    int extra = 2;
    int respawns = 4;
};

/// A map or a diorama with everything in its place, as plain data.
struct MapPlan {
    /// None if that layout has none.
    const Contour* WallOf(MapVariant variant) const;
    /// In the order of their first points.
    std::vector<std::string> SpawnGroups() const;
    std::vector<engine::Vec2> SpawnPoints(std::string_view group) const;
    std::vector<engine::Vec2> Markers(MarkerSet set) const;

    /// The colour and strength of a map's own sun, which it gives the match's light.
    struct Sun {
        engine::Color color;
        float intensity = 1;
    };

    std::string id;
    /// Its sun is the match's usual one.
    engine::Atmosphere atmosphere;
    std::optional<Sun> sun;
    Weather weather = Weather::None;
    bool officeFix = false;

    std::vector<Thing> things;
    /// From the bottom up.
    std::vector<Patch> ground;
    /// A diorama's is the edge of its slab.
    std::vector<Boundary> walls;
    std::vector<Spot> spots;
    std::vector<MoverPlan> movers;
    std::vector<Thing> chests;
    engine::Color slabSides;
    /// Where the author asked for more than there was room for.
    std::vector<std::string> notes;
};

} // namespace game
