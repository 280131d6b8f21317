/*
 * Assembles a map's scene from its plan: air and light, ground, marker places, layouts, pickups,
 * chests and movers. BuildMap makes the root and runs the steps in order, and each step hangs its
 * objects below that root. Things of every layout variant are built side by side, with components
 * on the sections for the layouts that not every match uses. The cut ground alone arrives later,
 * through a future that GroundCut polls.
 */
#include "match/core/maps/MapBuilder.h"

#include "engine/core/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/components/GameMainLight.h"
#include "foundation/quality/AutomaticLODEnabler.h"
#include "match/core/MatchLayers.h"
#include "match/core/maps/LevelCurrency.h"
#include "match/core/maps/MapAir.h"
#include "match/core/maps/MapMeshes.h"
#include "match/core/maps/MapVariants.h"
#include "match/core/movers/AutomaticLODManager.h"
#include "match/core/movers/Movers.h"
#include "match/core/objects/RandomFallingObjectEnabler.h"

#include <fmt/format.h>

#include <chrono>
#include <future>

#include <ranges>

namespace game {

using namespace engine;

namespace {

using Walls = std::vector<Ref<SceneObject>>;

constexpr float WALL_THICKNESS = 2;
constexpr float WALL_HEIGHT = 80;
/// Deeper than anything falls in the seconds for which a swallowed thing lingers.
constexpr float CATCH_DEPTH = 250;
constexpr Vec3 CATCH_SIZE{2000, 20, 2000};
/// Scenery this far outside the wall is never seen from close by.
constexpr float DISTANT = 80;

SceneObject& AddPoint(SceneObject& parent, Vec2 position) {
    // The name is made before the child is added, so the third child of "Keys" becomes "Keys 3".
    SceneObject& point = parent.CreateChild(fmt::format("{} {}", parent.Name(), parent.ChildCount() + 1));
    point.SetLocalPosition(OnGround(position));
    return point;
}

// Groups keep the order of SpawnGroups, which is the order that Map::GetSpawnPoints counts in.
// Spawn spots are left out of the second loop because the first has placed them.
void AddSpots(Map& map, const MapPlan& plan) {
    for (const std::string& name : plan.SpawnGroups()) {
        auto& group = map.Object().AddChild<MapSpawnPoint>(name);
        for (Vec2 position : plan.SpawnPoints(name)) {
            group.points.emplace_back(AddPoint(group.Object(), position));
        }
        map.spawnPoints.emplace_back(group);
    }
    for (const Spot& spot : plan.spots | std::views::filter(std::not_fn(&Spot::IsSpawn))) {
        SceneObject& marker = AddPoint(map.Markers(spot.set), spot.position);
        if (spot.set == MarkerSet::Events) {
            marker.Add<EventPosition>();
        }
    }
}

/// Each piece lies outside the line, and grows outward when it is scaled along x.
void AddWall(SceneObject& parent, const Contour& line, Walls& walls) {
    for (int i = 0; i < line.SegmentCount(); ++i) {
        const Vec3 span = OnGround(line.Point(i + 1) - line.Point(i));
        SceneObject& piece = *walls.emplace_back(parent.CreateChild("Boundary"));
        piece.SetLocalPosition(OnGround(line.Point(i)) + span / 2.0f);
        // Reversing the span on a clockwise line keeps the piece's right side outward whichever
        // way the contour runs.
        piece.SetLocalRotation(FromYaw(HeadingOf(line.IsClockwise() ? -span : span)));
        piece.SetLayer(MatchLayers::InvisibleWall());
        // Shifting the box by half its thickness puts its inner face on the line. A segment of
        // length 10 gets a box 10.02 long, which reaches 0.01 past each end so that neighbours
        // leave no slit.
        piece.Add<Collider>(ColliderShape::Box({WALL_THICKNESS, WALL_HEIGHT, glm::length(span) + 0.02f},
                                               RIGHT * (WALL_THICKNESS / 2)));
    }
}

void AddScenery(SceneObject& parent, const MapPlan& plan, MapVariant variant) {
    for (const map_meshes::Item& chunk : map_meshes::Scenery(plan.things, variant)) {
        SceneObject& object = parent.AddChild<ModelRenderer>("Scenery", chunk.model).Object();
        const Sphere extent = Sphere::Around(chunk.model->LocalBounds());
        // DepthOf is negative outside the wall, hence the minus. The radius is added so that the
        // chunk's nearest edge counts: with a radius of 40, a centre 150 outside is distant and
        // one 110 outside is not. The bigger layout's wall is the measure for every variant.
        if (-plan.WallOf(MapVariant::Bigger)->DepthOf(ToVector2(extent.center)) > DISTANT + extent.radius) {
            object.GetInParents<AutomaticLODManager>()->RegisterLOD(object.Add<AutomaticLODEnabler>());
        }
    }
}

/// Moves the pickup's look to a child that is free to spin.
SceneObject& AddPickup(SceneObject& container, const Thing& thing) {
    SceneObject& pickup = MakeSwallowable(container, thing.ToDef()).Object();
    auto& still = *pickup.Get<ModelRenderer>();
    // Only the drawing moves to the child. The body stays on the pickup, where a spin would keep
    // it from coming to rest.
    still.SetEnabled(false);
    return pickup.AddChild<ModelRenderer>("Look", thing.kind->model, still.material).Object();
}

void AddPickups(SceneObject& root, const MapPlan& plan) {
    auto& coins = root.AddChild<LevelCoinsController>("Coins");
    auto& gems = root.AddChild<LevelGemsController>("Gems");
    for (const Thing& thing : plan.things) {
        if (thing.IsPickup() && thing.kind->data.gemsValue > 0) {
            // The look starts BOB above the pickup because its animation sinks by that much, so at
            // its lowest it is level with the pickup and not in the ground.
            AddPickup(gems.Object(), thing)
                .Add<InGameGemAnimation>()
                .Object()
                .SetLocalPosition(UP * InGameGemAnimation::BOB);
        } else if (thing.IsPickup()) {
            AddPickup(coins.Object(), thing).Add<PickableCurrencyAnimation>();
        }
    }
    // The lists are taken only now, when all the pickups are in place; one added later would be
    // missing from the draw.
    coins.Refresh();
    gems.Refresh();
}

/// A spot that becomes one of its thing's alternatives when the match starts, turned as the thing is.
void AddChoice(SceneObject& section, const Thing& thing) {
    std::vector<Template> templates;
    for (const std::shared_ptr<const Kind>& kind : thing.alternatives) {
        Thing choice = thing;
        // The spot carries the position and the turn, so the choice itself has neither, or they
        // would count twice.
        choice.kind = kind;
        choice.position = Vec3(0);
        choice.yaw = 0;
        // Keeps the thing's own enlargement and swaps the kind's scale. A thing at 3 of a kind at
        // 2 is enlarged 1.5 times, so an alternative of scale 4 comes out at 6.
        choice.scale = thing.scale / thing.kind->scale * kind->scale;
        choice.tint = kind->tints.empty() ? thing.tint : kind->tints.front();
        templates.push_back([def = choice.ToDef()](SceneObject& parent) -> SceneObject& {
            FallingObject& made = MakeSwallowable(parent, def);
            EnlivenIfCreature(made);
            return made.Object();
        });
    }
    SceneObject& spot = section.AddChild<RandomFallingObjectEnabler>("Choice", std::move(templates)).Object();
    spot.SetLocalPosition(thing.position);
    spot.SetLocalRotation(FromYaw(thing.yaw));
}

void AddLayout(SceneObject& section, const MapPlan& plan, MapVariant variant, Walls& walls) {
    for (const Thing& thing : plan.things) {
        // Scenery and pickups are left to AddScenery and AddPickups, and would appear twice if
        // they were also made here.
        if (thing.variant != variant || thing.isScenery || thing.IsPickup()) {
            continue;
        }
        if (thing.alternatives.empty()) {
            EnlivenIfCreature(MakeSwallowable(section, thing.ToDef()));
        } else {
            AddChoice(section, thing);
        }
    }
    for (const Boundary& wall : plan.walls) {
        if (wall.variant == variant) {
            AddWall(section, wall.line, walls);
        }
    }
    AddScenery(section, plan, variant);
}

void AddLayouts(SceneObject& root, const MapPlan& plan) {
    // Gathers the wall pieces of all four layouts, so OfficeMapFix can take the list only after
    // the last of them.
    Walls walls;
    AddLayout(root.CreateChild("Things"), plan, MapVariant::Always, walls);
    AddLayout(root.AddChild<BigCityObjectDisabler>("NormalLayout", false).Object(), plan, MapVariant::Normal,
              walls);
    AddLayout(root.AddChild<BigCityObjectDisabler>("BiggerLayout").Object(), plan, MapVariant::Bigger, walls);
    AddLayout(root.AddChild<ImprovedSpawnsObjectDisabler>("ImprovedSpawns").Object(), plan,
              MapVariant::Improved, walls);
    if (plan.officeFix) {
        root.Add<OfficeMapFix>(std::move(walls), root);
    }
}

/// Draws the ground as its patches lie until the cut ground is ready, so that no frame waits for the cutting.
class GroundCut final : public Component {
public:
    GroundCut(ModelRenderer& renderer, std::future<map_meshes::Item> cut)
        : _renderer(&renderer), _cut(std::move(cut)) {}

    void OnUpdate() override {
        // Waiting zero seconds only asks whether the cut is done, so the frame is never held up. A
        // future gives its result once, which is why the component destroys itself right after. If
        // the renderer has gone by then, the result is dropped.
        if (_cut.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (_renderer) {
                _renderer->SetModel(_cut.get().model);
            }
            Destroy();
        }
    }

private:
    Ref<ModelRenderer> _renderer;
    std::future<map_meshes::Item> _cut;
};

void AddGround(SceneObject& root, const MapPlan& plan) {
    MakeGround(root);
    const map_meshes::Item ground = map_meshes::Ground(plan.ground);
    auto& renderer = root.AddChild<ModelRenderer>("Ground", ground.model, ground.material);
    renderer.heldDetail = 0;
    renderer.Object().Add<GroundCut>(renderer, map_meshes::CutGround(plan.ground));
    // The box is 20 thick and centred 250 down, so things land on it at a depth of 240.
    root.AddChild<Collider>("Catch", ColliderShape::Box(CATCH_SIZE, -UP * CATCH_DEPTH))
        .Object()
        .Add<MapFallback>();
}

void AddChests(SceneObject& root, const MapPlan& plan) {
    SceneObject& items = root.CreateChild("Chests");
    items.SetTag(EVENT_ITEMS_TAG);
    for (const Thing& chest : plan.chests) {
        MakeSwallowable(items, chest.ToDef());
    }
}

} // namespace

// The order matters in places. The Map comes first, since AddSpots needs the marker children that
// its Build makes, and the AutomaticLODManager must be on the root before AddLayouts, because
// distant scenery looks for it among its parents.
Map& BuildMap(SceneObject& parent, const MapPlan& plan, std::span<const Color> openGround) {
    const Assembly assembly;
    Map& map = parent.AddChild<Map>(plan.id);
    map.SetWalkable(
        WalkableGround(plan, UsesBiggerLayout() ? MapVariant::Bigger : MapVariant::Normal, openGround));
    SceneObject& root = map.Object();
    root.Add<MapAir>(plan.atmosphere, plan.weather);
    if (plan.sun) {
        root.Add<GameLightOverride>(plan.sun->color, plan.sun->intensity);
    }
    root.Add<AutomaticLODManager>();
    AddGround(root, plan);
    AddSpots(map, plan);
    AddLayouts(root, plan);
    AddPickups(root, plan);
    AddChests(root, plan);
    AddMovers(root, plan.movers);
    return map;
}

} // namespace game
