#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/field/CameraController.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/EndlessHoleController.h"
#include "endless/field/EndlessHoleGyro.h"
#include "endless/field/FieldSettings.h"
#include "endless/field/FieldSwallowing.h"
#include "endless/field/GroundTile.h"
#include "endless/field/ScreenBounds.h"
#include "endless/field/SpawnManager.h"
#include "endless/field/Wall.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"
#include "engine/ui/Joystick.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/Swallowable.h"
#include "match/core/skins/SkinManager.h"
#include "match/flow/rules/Lineup.h"
#include "ui_toolkit/theme/Inputs.h"
#include "ui_toolkit/theme/Theme.h"

#include <array>

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* MODELS = R"(model endless_outline white
  torus .66 .07 white
)";
constexpr float FLOOR_HEIGHT = SpawnManager::CURRENT_HEIGHT;
/// The lawn that reaches past every ring, under the tiles.
constexpr float LAWN_SIDE = 900;
constexpr float TILE_HEIGHT = -0.12f;

/// Each wall: its side, where it starts (before its ray places it), and its box, in its own space, behind the
/// face that looks at the field.
struct WallPlace {
    Wall::WallSide side;
    Vec3 start;
    Vec3 size;
    Vec3 offset;
};

constexpr std::array<WallPlace, 4> WALLS{{{Wall::WallSide::Top, {0, 0, 22}, {400, 60, 10}, {0, 0, 5}},
                                          {Wall::WallSide::Right, {12, 0, 0}, {10, 60, 400}, {5, 0, 0}},
                                          {Wall::WallSide::Bottom, {0, 0, -22}, {400, 60, 10}, {0, 0, -5}},
                                          {Wall::WallSide::Left, {-12, 0, 0}, {10, 60, 400}, {-5, 0, 0}}}};

void AddGround(SceneObject& world, GameManager* manager) {
    SceneObject& floorHolder = world.CreateChild("Ground");
    floorHolder.SetLocalPosition({0, FLOOR_HEIGHT, 0});
    MakeGround(floorHolder).SetTag(Wall::GROUND_TAG);
    MeshBuilder lawn;
    lawn.AddRectangle(Vec2(-LAWN_SIDE), Vec2(LAWN_SIDE), 0, Models::NamedColor("grass*0.96"));
    floorHolder
        .AddChild<ModelRenderer>("Lawn", lawn.ToModel("Lawn"),
                                 Material{.surface = Surface::Ground, .order = GroundTile::LAWN_ORDER})
        .Object()
        .SetLocalPosition({0, -0.2f, 0});
    const std::array tiles{Field().tile1Scale, Field().tile2Scale};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SceneObject& tile = floorHolder.AddChild<GroundTile>(fmt::format("tile{}", i + 1)).Object();
        tile.SetLocalPosition({0, TILE_HEIGHT - 0.01f * static_cast<float>(i), 0});
        tile.SetLocalScale(tiles[i]);
        if (manager) {
            (i == 0 ? manager->tile1 : manager->tile2) = tile;
        }
    }
}

void AddSpawner(SceneObject& world) {
    const FieldSettings& field = Field();
    SpawnManager& spawner = world.AddChild<SpawnManager>("Spawner");
    const Vec2 reach(field.halfWidth - 1, field.halfDepth - 2);
    SceneObject& ground = world.CreateChild("SpawnGround");
    ground.SetLocalPosition({0, FLOOR_HEIGHT, 0});
    spawner.ground = ground;
    spawner.mesh = SpawnSurface::Rectangle(-reach, reach);
    SceneObject& populate = world.CreateChild("PopulateArea");
    populate.SetLocalPosition({0, FLOOR_HEIGHT, 0});
    spawner.populateArea = populate;
    spawner.populateMesh = SpawnSurface::Rectangle(-reach * 0.85f, reach * 0.85f);
    ScreenBounds& screen = world.AddChild<ScreenBounds>("ScreenBounds");
    screen.bound = {{-field.halfWidth, -5, -field.halfDepth}, {field.halfWidth, 20, field.halfDepth}};
}

Hole& AddOpening(SceneObject& world) {
    Hole& opening = world.AddChild<Hole>("Opening");
    opening.SetPlayerId(0);
    opening.SetLevel(Hole::HOLE_LEVEL_MIN);
    opening.SetSkin(SkinManager::Instance ? Lineup::PlayerSkin()
                                          : SkinParameters::Plain(Models::NamedColor("blue")));
    opening.SetNameDrawnInWorld(false);
    opening.ShowCrown(false);
    opening.SetHoleLayerIndex(MatchLayers::PLAYER_SET);
    return opening;
}

EndlessHole& AddHole(SceneObject& world, GameManager* manager) {
    SceneObject& object = world.CreateChild("Hole");
    object.SetLocalPosition({0, FLOOR_HEIGHT, 0});
    EndlessHole& hole = object.Add<EndlessHole>();
    hole.SetSize(Field().probeSize);
    object.Add<EndlessHoleController>();
    hole.SetOpening(AddOpening(world), Field().holeDiameter);
    if (manager) {
        manager->Player = hole;
    }
    return hole;
}

void AddCamera(SceneObject& world, EndlessHole& hole) {
    const FieldSettings& field = Field();
    SceneObject& object = world.CreateChild("Camera");
    object.Add<Camera>(Lens{.fieldOfView = field.cameraFov});
    object.SetRotation(FromEuler({field.cameraPitch, 0, 0}));
    CameraController& controller = object.Add<CameraController>();
    controller.hole = hole;
    controller.x = field.cameraSwing;
    controller.z = field.cameraDepth;
    controller.height = field.cameraHeight;
    controller.halfWidth = field.halfWidth;
    controller.halfDepth = field.halfDepth;
    object.SetLocalPosition(controller.PlaceFor(hole.Object().LocalPosition()));
}

/// Things pass through each other, on the floor and in the pit. They stand where they were put, often
/// overlapping, the rings pack them closer at every level, and the magnets draw them all one way: pushing
/// each other apart, one stir would wake a whole ring, and a magnet's stream piled up in the pit; either
/// costs many times the rest of the frame. What falls still tumbles over the rim.
void LetThingsPassEachOther() {
    LayerMask apart = MatchLayers::OnGround().Mask();
    for (int set = 0; set < MatchLayers::SET_COUNT; ++set) {
        apart |= MatchLayers::InHole(set).Mask();
    }
    Physics::SetLayersMet(MatchLayers::OnGround(), Physics::LayersMet(MatchLayers::OnGround()) & ~apart);
    for (int set = 0; set < MatchLayers::SET_COUNT; ++set) {
        Physics::SetLayersMet(MatchLayers::InHole(set),
                              Physics::LayersMet(MatchLayers::InHole(set)) & ~apart);
    }
}

void AddWalls(SceneObject& world) {
    // Only the hole's probe meets the walls: the rings reach past them, and nothing there should be pushed.
    Physics::SetLayersMet(MatchLayers::InvisibleWall(), 0);
    for (const WallPlace& place : WALLS) {
        SceneObject& wall = world.CreateChild("Wall");
        wall.SetLocalPosition(place.start);
        wall.SetLayer(MatchLayers::InvisibleWall());
        wall.Add<Collider>(ColliderShape::Box(place.size, place.offset));
        wall.Add<Wall>(place.side);
    }
}

} // namespace

/// A loop that leans the look gently from side to side, nodding a little at twice the pace.
AnimationClip SwayClip(Ref<SceneObject> look) {
    const float seconds = std::max(Field().swaySeconds, 0.1f);
    const float degrees = Field().swayDegrees;
    auto pose = [look, seconds, degrees](float time) {
        const float phase = glm::two_pi<float>() * time / seconds;
        if (look) {
            look->SetLocalRotation(
                FromEuler({0.4f * degrees * std::sin(2 * phase), 0, degrees * std::sin(phase)}));
        }
    };
    return {.seconds = seconds, .loop = true, .pose = pose};
}

/// Balloons that sway beyond the far edge, tilted by the gyroscope where a phone gives one.
void AddDecoration(SceneObject& world) {
    const FieldSettings& field = Field();
    SceneObject& object = world.CreateChild("Balloons");
    object.SetLocalPosition({field.decorationX, FLOOR_HEIGHT, field.decorationZ});
    object.SetLocalScale(field.decoration.scale);
    SceneObject& look = object.CreateChild("Look");
    look.Add<ModelRenderer>(field.decoration.model);
    Animator& animator = object.Add<Animator>();
    animator.AddState("Sway", SwayClip(look));
    object.Add<EndlessHoleGyro>().animator = animator;
}

void AddField(EndlessPlaces& places) {
    // The library outlives the scene: a second visit finds the outline there already.
    if (!Models::Has("endless_outline")) {
        Models::Define(MODELS, "endless.models");
    }
    SceneObject* managerObject = places.root.FindChild("GameManager");
    GameManager* manager = managerObject ? managerObject->Get<GameManager>() : nullptr;
    places.world.Add<Environment>(Atmosphere{.groundHeight = FLOOR_HEIGHT});
    places.root.AddChild<FieldSwallowing>("Swallowing");
    AddGround(places.world, manager);
    AddSpawner(places.world);
    EndlessHole& hole = AddHole(places.world, manager);
    AddCamera(places.world, hole);
    AddWalls(places.world);
    LetThingsPassEachOther();
    AddDecoration(places.world);
    theme::AddJoystick(places.canvas, "joystick");
}

} // namespace game::endless
