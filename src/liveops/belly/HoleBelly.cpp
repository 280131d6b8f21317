#include "liveops/belly/HoleBelly.h"

#include "engine/core/Static.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/belly/BellyFallItem.h"
#include "liveops/belly/BellyMaps.h"
#include "liveops/belly/CameraRig.h"

#include <map>

namespace game {

using namespace engine;

namespace {

constexpr int WALL_PIECES = 16;
constexpr float WALL_THICKNESS = 1;
/// Under the mouth, where the copies come in; the first is the middle.
constexpr float SPAWN_HEIGHT = 8;
/// Inside the mouth's radius, so that what starts above the ceiling comes in through the mouth.
constexpr float SPAWN_RING = 1.8f;
/// The middle, then a ring around it, each a little higher than the one before.
constexpr int SPAWN_POINTS = 9;
constexpr float SPAWN_RISE = 0.35f;
/// Copies that started inside each other would fly apart, so those of one frame start one above another,
/// and a little to either side; units.
constexpr float SPAWN_JITTER = 0.5f;
constexpr float STACK_STEP = HoleBelly::COPY_SIZE;
constexpr float MIDDLE_SHIFT = 1;
/// With the small improvements a frame passes after every seventh copy.
constexpr int COPIES_A_FRAME = 7;
constexpr float MIDDLE_DELAY = 0.03f;
constexpr float HAPTIC_DELAY = 0.3f;
constexpr int COPY_DETAIL = 1;

bool Improved() {
    return Configs().holeBellyImprovementsConfig.HoleBellySmallImprovementsActive;
}

Static<std::map<std::string, ColliderShape>> shapesByModel;

/// A box, shared by every copy of a model: a pile of boxes settles in half the time of a pile of hulls.
const ColliderShape& ShapeOf(const Model& model) {
    auto found = shapesByModel->find(model.Name());
    if (found == shapesByModel->end()) {
        const Bounds bounds = model.LocalBounds();
        found =
            shapesByModel->emplace(model.Name(), ColliderShape::Box(bounds.Size(), bounds.Center())).first;
    }
    return found->second;
}

} // namespace

void HoleBelly::Build() {
    Instance = this;
    _chamber = Object().CreateChild("Chamber");
    _chamber->SetLocalPosition(-UP * FLOOR_DEPTH);
    _chamber->AddChild<ModelRenderer>("Room", "belly_chamber", Material{.castsShadow = false});
    BuildWalls(*_chamber);
    BuildSpawnPoints(*_chamber);
    _chamber->SetActive(false);
}

void HoleBelly::OnCreate() {
    SetEnabled(false);
    if (CameraRig::IsReplaced()) {
        Object().SetActive(false);
    }
}

/// A floor and a ring of upright slabs; nothing needs a ceiling.
void HoleBelly::BuildWalls(SceneObject& chamber) {
    const float height = FLOOR_DEPTH + 2;
    chamber.CreateChild("Floor").Add<Collider>(
        ColliderShape::Box({3 * CHAMBER_RADIUS, 2, 3 * CHAMBER_RADIUS}, -UP));
    const float width = 2 * PI * (CHAMBER_RADIUS + WALL_THICKNESS) / WALL_PIECES * 1.1f;
    for (int i = 0; i < WALL_PIECES; ++i) {
        SceneObject& wall = chamber.CreateChild("Wall");
        wall.SetLocalRotation(FromYaw(360.0f * static_cast<float>(i) / WALL_PIECES));
        wall.SetLocalPosition(wall.LocalRotation() * FORWARD * (CHAMBER_RADIUS + WALL_THICKNESS / 2));
        wall.Add<Collider>(ColliderShape::Box({width, height, WALL_THICKNESS}, UP * (height / 2)));
    }
}

void HoleBelly::BuildSpawnPoints(SceneObject& chamber) {
    for (int i = 0; i < SPAWN_POINTS; ++i) {
        SceneObject& point = chamber.CreateChild("SpawnPoint");
        const float ring = i == 0 ? 0 : SPAWN_RING;
        const float yaw = 360.0f * static_cast<float>(i) / (SPAWN_POINTS - 1);
        point.SetLocalPosition(FromYaw(yaw) * FORWARD * ring +
                               UP * (SPAWN_HEIGHT + SPAWN_RISE * static_cast<float>(i)));
        spawnPoints.push_back(point);
    }
}

void HoleBelly::ShowChamber(bool shown) {
    _chamber->SetActive(shown);
}

bool HoleBelly::IsChamberShown() const {
    return _chamber->IsActiveSelf();
}

void HoleBelly::Initialize() {
    if (IsEnabled()) {
        return;
    }
    SetEnabled(true);
    StartRoutine(Fill());
}

void HoleBelly::StopSpawning() {
    SetEnabled(false);
    StopAllRoutines();
}

void HoleBelly::DestroyFallingObjects() {
    for (const Ref<SceneObject>& point : spawnPoints) {
        for (int i = 0; i < point->ChildCount(); ++i) {
            point->Child(i).Destroy();
        }
    }
    _copies = 0;
}

void HoleBelly::OnPhysicsTick() {
    Physics::Step();
}

Routine HoleBelly::Fill() {
    co_await Seconds(Improved() ? 0.4f : 1);
    currentLevelTemplates = GetLevelTemplates();
    const int used = GetFillTemplatesIndex(CameraRig::BellyFillLevel());
    for (int t = 0; t < used; ++t) {
        co_await Drop(currentLevelTemplates[t]);
    }
}

Routine HoleBelly::Drop(std::string model) {
    const int count = BellyFallItem::SettingsFor(model).Count;
    for (int i = 0; i < std::min(count, BellyFallItem::MAX_COPIES); ++i) {
        if (i == 0 && Improved()) {
            After(HAPTIC_DELAY, [] { VibrationUtils::StrongVibrate(); });
        }
        const BellyFallItem& item = MakeCopy(model, i);
        if (!Improved()) {
            co_await Seconds(GetDelayBetweenItems(item));
        } else if (i % COPIES_A_FRAME == 0) {
            co_await NextFrame();
        }
    }
}

BellyFallItem& HoleBelly::MakeCopy(const std::string& model, int index) {
    const BellyFall fall = BellyFallItem::SettingsFor(model);
    SceneObject& copy = CreateCopy(model);
    auto& item = copy.Add<BellyFallItem>(fall);
    copy.SetParent(&GetSpawnPoint(item), Keep::LocalPose);
    item.Initialize(_chance);
    const Vec3 jitter{_chance.Range(-SPAWN_JITTER, SPAWN_JITTER), 0,
                      _chance.Range(-SPAWN_JITTER, SPAWN_JITTER)};
    const bool shifted = fall.Middle && Improved();
    const Vec3 stacked = UP * (STACK_STEP * static_cast<float>(index % COPIES_A_FRAME));
    copy.SetLocalPosition(jitter + stacked +
                          (shifted ? RIGHT * (index % 2 == 0 ? MIDDLE_SHIFT : -MIDDLE_SHIFT) : Vec3(0)));
    ++_copies;
    return item;
}

SceneObject& HoleBelly::CreateCopy(const std::string& model) {
    SceneObject& copy = Object().CreateChild(model);
    auto& renderer = copy.Add<ModelRenderer>(model, Material{.castsShadow = false});
    // A pile of small things close up costs its edges: one level coarser looks the same and draws faster.
    renderer.heldDetail = COPY_DETAIL;
    const Model& look = renderer.GetModel();
    const Bounds bounds = look.LocalBounds();
    const float scale = COPY_SIZE / std::max(glm::length(bounds.Size()), 0.01f);
    copy.SetLocalScale(scale);
    const Vec3 size = bounds.Size() * scale;
    copy.Add<RigidBody>(
        RigidBodyDef{.mass = std::max(size.x * size.y + size.y * size.z + size.z * size.x, 1.0f)});
    copy.Add<Collider>(ShapeOf(look));
    return copy;
}

SceneObject& HoleBelly::GetSpawnPoint(const BellyFallItem& item) {
    if (item.spawnInTheMiddle) {
        return *spawnPoints.front();
    }
    return *spawnPoints[_chance.Range(0, static_cast<int>(spawnPoints.size()))];
}

/// Of the templates in use, already cut to the file's count, so that a full belly drops every one of them.
int HoleBelly::GetFillTemplatesIndex(float fill) const {
    const int listed = static_cast<int>(currentLevelTemplates.size());
    const int wanted = static_cast<int>(std::ceil(fill * static_cast<float>(listed)));
    return std::clamp(wanted, 0, listed);
}

float HoleBelly::GetDelayBetweenItems(const BellyFallItem& item) const {
    return item.spawnInTheMiddle ? MIDDLE_DELAY : 0;
}

std::vector<std::string> HoleBelly::GetLevelTemplates() const {
    const MapParameters* played = MapOrFirst(PlayerData::Instance().lastMap);
    std::vector<std::string> models = played ? played->bellyFallObjects : std::vector<std::string>{};
    models.resize(std::min(models.size(), static_cast<std::size_t>(BellyFallItem::MaxTemplates())));
    return models;
}

} // namespace game
