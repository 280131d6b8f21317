#include "match/core/maps/rules/MapRules.h"

#include "engine/core/Collections.h"
#include "engine/core/Parse.h"
#include "engine/core/Vectors.h"
#include "engine/render/model/Models.h"
#include "match/core/maps/format/Footprint.h"
#include "match/core/maps/format/Paving.h"
#include "match/core/maps/rules/MapDemands.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr int LARGEST_SIZE = 19;
constexpr int SPAWN_GROUP_SIZE = 20;
constexpr int SPAWN_FOOD = 10;
constexpr float SPAWN_FOOD_REACH = 8;
constexpr float SPAWN_SPACING = 8;
/// What takes a new player to level 4, from things up to size 3.
constexpr int TUTORIAL_POINTS = 51;
constexpr int LEAST_CHESTS = 5;
constexpr int LEAST_MARKERS = 4;
constexpr float SMALL_SHARE = 0.55f;
/// Of the map's points: what may appear during a match without a speed run falling short of 99%.
constexpr float RESPAWN_SHARE = 0.03f;
constexpr float FORGIVEN_OVERLAP = 0.08f;
/// The largest hole's radius, and how close its middle comes to a wall.
constexpr float HOLE_RADIUS = 19;
constexpr float HOLE_CLEARANCE = 0.8f * HOLE_RADIUS;
constexpr float HORIZON = 1000;

/// Whether the largest hole can still get below a point, which it cannot in a sharp corner or a narrow bay.
bool IsInReach(const Contour& wall, Vec2 point) {
    Vec2 hole = point;
    for (int push = 0; push < 12; ++push) {
        const Vec2 nearest = wall.Nearest(hole);
        if (glm::distance(nearest, hole) > HOLE_CLEARANCE - 0.5f) {
            return glm::distance(hole, point) < HOLE_RADIUS - 0.5f;
        }
        hole = nearest + Normalized(hole - nearest) * HOLE_CLEARANCE;
    }
    return false;
}

std::string Describe(const Thing& thing) {
    return fmt::format("{} at {:.1f} {:.1f}", thing.kind->name, thing.position.x, thing.position.z);
}

std::string Describe(const Spot& spot) {
    return fmt::format("{} {} at {:.1f} {:.1f}", spot.IsSpawn() ? "spawn" : "marker",
                       spot.IsSpawn() ? spot.spawnGroup : MARKER_SETS.NameOf(spot.set), spot.position.x,
                       spot.position.y);
}

bool IsAlwaysThere(const Thing& thing) {
    return !thing.isScenery && !thing.IsPickup() && thing.variant <= MapVariant::Normal;
}

void CountKind(MapCensus& census, const Kind& kind) {
    ++census.models[kind.model];
    ++census.types[kind.data.objectType];
    if (kind.data.uniqueObjectTag != UniqueObject::None) {
        ++census.landmarks[std::string(UNIQUE_OBJECTS.NameOf(kind.data.uniqueObjectTag))];
    }
    for (const std::string& tag : kind.data.objectTags) {
        ++census.tags[tag];
    }
}

class Inspector {
public:
    Inspector(const MapPlan& plan, const MapDemands& demands)
        : _plan(plan), _demands(demands), _census(plan) {
        std::ranges::copy_if(plan.things, std::back_inserter(_things), std::not_fn(&Thing::isScenery));
        for (const Thing& thing : _things) {
            _footprints.Add(Footprint(thing));
        }
    }

    std::vector<std::string> Inspect() {
        CheckCounts();
        CheckSizes();
        CheckNames();
        CheckSurroundings();
        for (int i = 0; i < CountOf(_things); ++i) {
            CheckFit(_things[i]);
            CheckNeighbours(i);
        }
        std::ranges::for_each(_plan.spots, std::bind_front(&Inspector::CheckSpot, this));
        if (!_demands.isTutorial) {
            CheckMarkers();
            CheckMovers();
        }
        return std::move(_broken);
    }

private:
    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
        if (!holds) {
            if (std::string line = fmt::format(problem, std::forward<Args>(args)...);
                !Contains(_broken, line)) {
                _broken.push_back(std::move(line));
            }
        }
    }

    void ExpectAtLeast(int least, int count, std::string_view what) {
        Expect(count >= least, "count: {} {}, not {} or more", count, what, least);
    }

    void CheckCounts() {
        const std::vector<std::string> common = Models::Names("models/common.models");
        const auto isOwn = [&](const auto& entry) {
            return !Contains(common, entry.first) && !entry.first.starts_with("basic_");
        };
        ExpectAtLeast(_demands.objects, _census.objects, "objects");
        ExpectAtLeast(_demands.models, CountOf(_census.models), "models");
        ExpectAtLeast(_demands.ownModels, std::ranges::count_if(_census.models, isOwn), "models of its own");
        ExpectAtLeast(_demands.points, _census.points, "points");
        Expect(_census.points <= _demands.mostPoints, "count: {} points, over {}", _census.points,
               _demands.mostPoints);
    }

    void CheckSizes() {
        auto& sizes = _census.sizes;
        for (int size = 1; size <= _demands.sizesUpTo; ++size) {
            Expect(sizes[size] > 0, "size: nothing has size {}", size);
        }
        ExpectAtLeast(RoundToInt(_census.objects * SMALL_SHARE), sizes[1] + sizes[2],
                      "things of size 1 or 2");
        ExpectAtLeast(TUTORIAL_POINTS, sizes[1] + 2 * sizes[2] + 3 * sizes[3], "points in sizes up to 3");
    }

    void CheckNames() {
        for (const auto& [group, least] : _demands.groups) {
            ExpectAtLeast(least, _census.groups[std::string(group)], group);
        }
        for (const std::string& landmark : Split(_demands.landmarks, ' ', EmptyPieces::Skip)) {
            Expect(_census.landmarks.contains(landmark), "name: nothing is the landmark {}", landmark);
        }
        for (const std::string& tag : Split(_demands.tags, ' ', EmptyPieces::Skip)) {
            Expect(_census.tags.contains(tag), "name: nothing has the tag {}", tag);
        }
    }

    void CheckSurroundings() {
        for (Vec2 corner : Rect().Grown(HORIZON).Corners()) {
            Expect(paving::PatchAt(_plan.ground, corner), "edge: the ground ends short of {}", HORIZON);
        }
        for (const Thing& thing : _plan.things | std::views::filter(&Thing::isScenery)) {
            const Contour& wall =
                *_plan.WallOf(thing.variant == MapVariant::Normal ? thing.variant : MapVariant::Bigger);
            Expect(!wall.Contains(ToVector2(thing.position)), "edge: the scenery {} is inside the wall",
                   Describe(thing));
        }
    }

    void CheckFit(const Thing& thing) {
        const int size = thing.kind->size.value_or(thing.FittingSize());
        Expect(size >= thing.FittingSize(), "size: {} has size {} but needs {}", thing.kind->name, size,
               thing.FittingSize());
        Expect(size <= LARGEST_SIZE, "size: {} has size {}, which no hole reaches", thing.kind->name, size);
        const Contour& wall = *_plan.WallOf(thing.variant);
        const Vec2 place = ToVector2(thing.position);
        if (!wall.Contains(place) || !IsInReach(wall, place)) {
            Expect(false, "reach: {} is outside the wall, or where a large hole cannot get", Describe(thing));
        }
    }

    void CheckNeighbours(int index) {
        const Footprint& own = _footprints[index];
        bool rests = _things[index].IsPickup() || std::abs(own.bottom) < 0.15f;
        for (const int neighbour : _footprints.Near(own, 0)) {
            const Footprint& other = _footprints[neighbour];
            rests = rests || (std::abs(other.top - own.bottom) < 0.1f && other.CanCarry(own.center));
            if (neighbour > index && own.Intersects(other, -FORGIVEN_OVERLAP)) {
                Expect(false, "overlap: {} and {}", Describe(_things[index]), Describe(_things[neighbour]));
            }
        }
        if (!rests) {
            Expect(false, "rest: {} has its foot at {:.2f}, on nothing flat", Describe(_things[index]),
                   own.bottom);
        }
    }

    void CheckSpot(const Spot& spot) {
        const Footprint own(Spot{.position = spot.position, .radius = 0.8f});
        Expect(_plan.WallOf(MapVariant::Normal)->DepthOf(spot.position) > 2,
               "reach: {} is at or beyond the wall", Describe(spot));
        for (const int other : _footprints.Near(own, 0)) {
            Expect(!own.Intersects(_footprints[other], 0), "overlap: {} and {}", Describe(spot),
                   Describe(_things[other]));
        }
        if (spot.IsSpawn() && !_demands.isTutorial) {
            CheckSpawn(spot);
        }
    }

    void CheckSpawn(const Spot& spawn) {
        const auto isFood = [&](const Thing& thing) {
            return glm::distance(ToVector2(thing.position), spawn.position) <= SPAWN_FOOD_REACH &&
                   IsAlwaysThere(thing) && thing.ToDef().data.points == 1;
        };
        const auto isClose = [&](Vec2 other) { return glm::distance(other, spawn.position) < SPAWN_SPACING; };
        const std::vector<Vec2> group = _plan.SpawnPoints(spawn.spawnGroup);
        const int food = std::ranges::count_if(_things, isFood);
        Expect(food >= SPAWN_FOOD, "spawn: {} has {} one-point things within {}, not {}", Describe(spawn),
               food, SPAWN_FOOD_REACH, SPAWN_FOOD);
        Expect(std::ranges::count_if(group, isClose) == 1, "spawn: {} is within {} of another",
               Describe(spawn), SPAWN_SPACING);
        Expect(CountOf(group) == SPAWN_GROUP_SIZE, "spawn: {} has {} points, not {}", spawn.spawnGroup,
               CountOf(group), SPAWN_GROUP_SIZE);
    }

    void CheckMarkers() {
        for (MarkerSet set :
             {MarkerSet::Powerups, MarkerSet::Keys, MarkerSet::Stickers, MarkerSet::Letters}) {
            ExpectAtLeast(LEAST_MARKERS, CountOf(_plan.Markers(set)),
                          fmt::format("markers for {}", MARKER_SETS.NameOf(set)));
        }
        // The pickups are put on every third marker, going round.
        Expect(_plan.Markers(MarkerSet::Powerups).size() % 3 != 0,
               "count: the markers for powerups divide by 3");
        ExpectAtLeast(_demands.candyCanes, CountOf(_plan.Markers(MarkerSet::CandyCanes)),
                      "markers for candy_canes");
        ExpectAtLeast(LEAST_CHESTS, CountOf(_plan.chests), "markers for events");
        ExpectAtLeast(20, _census.coins, "coins");
        ExpectAtLeast(10, _census.gems, "gems");
    }

    void CheckMovers() {
        int respawnPoints = 0;
        for (const MoverPlan& movers : _plan.movers) {
            const Thing sample{.kind = movers.kinds.front(), .scale = movers.kinds.front()->scale};
            respawnPoints += (movers.extra > 0) * movers.respawns * sample.ToDef().data.points;
            std::ranges::for_each(movers.paths, [&](const Contour& path) { CheckPath(path, movers); });
        }
        ExpectAtLeast(1, CountOf(_plan.movers), "sets of movers");
        Expect(respawnPoints <= _census.points * RESPAWN_SHARE,
               "movers: their respawns are worth {} points, too many", respawnPoints);
    }

    void CheckPath(const Contour& path, const MoverPlan& movers) {
        const Spline line = path.Grown(path.closed && !path.IsClockwise() ? Lerp(movers.lane, 0.5f)
                                                                          : -Lerp(movers.lane, 0.5f))
                                .ToSpline();
        for (int step = 0; step < line.Length(); ++step) {
            const Footprint mover(Spot{.position = ToVector2(line.PositionAt(step)), .radius = 0.1f});
            Expect(_plan.WallOf(MapVariant::Normal)->Contains(mover.center),
                   "reach: a path of {} leaves the wall", movers.kinds.front()->name);
            for (const int other : _footprints.Near(mover, 0)) {
                if (!_things[other].IsPickup() && mover.Intersects(_footprints[other], 0)) {
                    Expect(false, "movers: a path of {} runs through {}", movers.kinds.front()->name,
                           Describe(_things[other]));
                }
            }
        }
    }

    const MapPlan& _plan;
    const MapDemands& _demands;
    MapCensus _census;
    std::vector<Thing> _things;
    FootprintGrid _footprints;
    std::vector<std::string> _broken;
};

} // namespace

MapCensus::MapCensus(const MapPlan& plan) {
    for (const Thing& thing : plan.things) {
        scenery += thing.isScenery;
        (thing.kind->data.gemsValue > 0 ? gems : coins) += thing.IsPickup();
        if (IsAlwaysThere(thing)) {
            const FallingObjectData data = thing.ToDef().data;
            ++objects;
            points += data.points;
            ++sizes[data.sizeRequired];
            ++groups[std::string(DM_OBJECT_TYPES.NameOf(data.dmType))];
            CountKind(*this, *thing.kind);
        }
    }
    for (const MoverPlan& movers : plan.movers) {
        std::ranges::for_each(movers.kinds, [this](const auto& kind) { CountKind(*this, *kind); });
    }
}

std::vector<std::string> BrokenRules(const MapPlan& plan) {
    const MapDemands* demands = MapDemands::Of(plan.id);
    if (!demands) {
        return {fmt::format("name: MapDemands has no row for {}", plan.id)};
    }
    return Inspector(plan, *demands).Inspect();
}

} // namespace game
