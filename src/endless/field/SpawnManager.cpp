#include "endless/field/SpawnManager.h"

#include "endless/core/Balance.h"
#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/field/Collectable.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/Stage.h"
#include "endless/powerups/PowerUpManager.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Vectors.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Models.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"

#include <map>

namespace game::endless {

using namespace engine;

namespace {

constexpr int BANDS = 4;
/// Rings of earlier levels each hold this share of the one before.
constexpr float EARLIER_SHRINK = 0.75f;
/// The new outer ring comes in from this scale to OUTER_SCALE.
constexpr float INCOMING_SCALE = 2.25f;
constexpr float INCOMING_SECONDS = 1;
/// Things this far past the opening's edge, in world units, are told whether they fit through it.
constexpr float NEAR_OPENING = 3;

std::int32_t Level() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->Level : 1;
}

Static<std::map<std::string, ColliderShape>> shapesByModel;

/// Worked out once a model: hundreds of copies share it.
const ColliderShape& ShapeOf(const Model& model) {
    auto found = shapesByModel->find(model.Name());
    if (found == shapesByModel->end()) {
        found = shapesByModel->emplace(model.Name(), ColliderShape::Around(model.Points())).first;
    }
    return found->second;
}

/// A swallowable thing whose look is a child of its body, so that it can pop in and lean without waking the
/// body, and whose body rides on a carrier, so that a magnet can slide it along without waking it either:
/// hundreds of bodies woken at once would cost more than the rest of the frame.
SceneObject& MakeEdible(SceneObject& carrier, const FieldThing& thing) {
    SceneObject& object = carrier.CreateChild(thing.model);
    object.SetLocalScale(thing.scale);
    object.SetLayer(game::MatchLayers::OnGround());
    object.SetTag(game::Tags::FALLING_OBJECT);
    const SharedModel model = Models::Find(thing.model);
    object.AddChild<ModelRenderer>("Look", model);
    const Vec3 size = model->LocalBounds().Size() * thing.scale;
    const float mass = std::max(size.x * size.y + size.y * size.z + size.z * size.x, 1.0f);
    object.Add<RigidBody>(RigidBodyDef{.mass = mass, .startsAtRest = true});
    object.Add<Collider>(ShapeOf(*model));
    return object;
}

/// Where `world` lies on a surface's object: its point times the object's scale, plus its position.
Vec3 OnArea(const SceneObject& area, Vec3 point) {
    return point * area.LocalScale() + area.Position();
}

} // namespace

int SpawnManager::ChooseRing(float v, int earlierRings, std::span<const float> chances) {
    if (earlierRings < 1 || earlierRings > BANDS || chances.size() < BANDS) {
        return -1;
    }
    const int band = static_cast<int>(
        std::ranges::find_if(chances.first(BANDS), [&](float c) { return v <= c; }) - chances.begin());
    const int first = BANDS - earlierRings;
    return band >= first && band < BANDS ? band - first : -1;
}

std::size_t SpawnManager::ThingIndex(std::int64_t level, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(((level % n) + n) % n);
}

std::vector<Ref<SceneObject>> SpawnManager::ShownCollectables() {
    std::vector<Ref<SceneObject>> shown;
    // The spawner's own list spares a search of the whole scene.
    if (const SpawnManager* spawner = Instance()) {
        for (const Ref<Collectable>& collectable : spawner->_made) {
            if (collectable && collectable->Object().IsActive() && !collectable->Object().IsDoomed()) {
                shown.emplace_back(collectable->Object());
            }
        }
        return shown;
    }
    for (Collectable* collectable : World::FindAll<Collectable>()) {
        shown.emplace_back(collectable->Object());
    }
    return shown;
}

void SpawnManager::OnCreate() {
    const FieldSettings& field = Field();
    currentCount = Preferences::HasKey(keys::COUNT) ? Preferences::GetInt(keys::COUNT) : field.count;
    luckChance = Preferences::GetFloat(keys::LUCK_VALUE, BalanceManager::Current().LuckStartValue);
    cooldown = field.cooldown;
    spawnCeiling = field.spawnCeiling;
    _away = SecondsSinceLastOnline();
    if (Preferences::HasKey(keys::SPAWN_VALUE)) {
        // A saved interval of nothing would spawn without end in one frame.
        cooldown =
            std::max(Preferences::GetFloat(keys::SPAWN_VALUE), BalanceManager::Current().SpawnMinValue);
    }
}

void SpawnManager::RegrowWhileAway() {
    if (!_away) {
        return;
    }
    const std::int64_t most = std::int64_t{Field().count} * std::clamp(Level(), 1, 4);
    currentCount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(currentCount + *_away, 1, std::max<std::int64_t>(most, 1)));
}

void SpawnManager::OnStart() {
    _rings = Object().CreateChild("Rings");
    RegrowWhileAway();
    const std::int32_t level = Level();
    const std::int32_t shares = std::clamp(level, 1, 3);
    Stage& current = MakeStage({0, CURRENT_HEIGHT, 0}, 1, level, true);
    current.Level = level;
    Stage& next = MakeStage({0, OUTER_HEIGHT, 0}, OUTER_SCALE, level + 1, false);
    GameManager* manager = GameManager::Instance();
    float scale = 1;
    for (int i = 1; i < shares; ++i) {
        Stage& earlier = MakeStage({0, CURRENT_HEIGHT, 0}, scale *= EARLIER_SHRINK, level - i, true);
        earlier.Level = level;
        earlier.count = currentCount / shares;
        if (manager) {
            manager->PreviousStages.emplace_back(earlier);
        }
    }
    current.count = currentCount / shares;
    if (manager) {
        manager->CurrentStage = current;
        manager->NextStage = next;
    }
}

Stage& SpawnManager::MakeStage(Vec3 position, float scale, std::int32_t level, bool first) {
    const FieldSettings& field = Field();
    SceneObject& ring = _rings->CreateChild(fmt::format("Ring {}", level));
    ring.SetLocalPosition(position);
    ring.SetLocalScale(scale);
    Stage& stage = ring.Add<Stage>();
    stage.Level = stage.thingLevel = level;
    stage.firstStage = stage.active = first;
    stage.radius = field.radius;
    stage.outerRadius = field.outerRadius;
    stage.count = field.count;
    stage.thing = field.objects[ThingIndex(level - 1, field.objects.size())];
    return stage;
}

void SpawnManager::NextStage() {
    Stage& next = MakeStage({0, OUTER_HEIGHT, 0}, INCOMING_SCALE, Level() + 1, false);
    Tween::Scale(next.Object(), OUTER_SCALE, INCOMING_SECONDS).Eased(Ease::InOutQuint);
    if (GameManager* manager = GameManager::Instance()) {
        manager->NextStage = next;
    }
}

Collectable& SpawnManager::MakeCollectable(Stage& stage, const FieldThing& thing, CollectableType type,
                                           Vec2 place, bool shown) {
    // Whole before it runs, so that the match's falling sees it is an endless thing.
    const Assembly assembly;
    SceneObject& ring = stage.Object();
    // Things stand on the floor, whatever the height of their ring's disc.
    const float floor = ring.ToLocal({0, CURRENT_HEIGHT, 0}).y;
    SceneObject& carrier = ring.CreateChild(CARRIER_NAME);
    carrier.SetLocalPosition({place.x, floor, place.y});
    SceneObject& object = MakeEdible(carrier, thing);
    object.Add<FallingObject>(FallingObjectData{.sizeRequired = 1, .points = 1, .canBeTransparent = false});
    Collectable& collectable = object.Add<Collectable>();
    collectable.stage = stage;
    collectable.type = type;
    collectable.pointType = type == CollectableType::Object ? PointType::Level : PointType::Custom;
    collectable.carrier = carrier;
    _made.emplace_back(collectable);
    carrier.SetActive(shown);
    return collectable;
}

void SpawnManager::OrderSpawn() {
    ++orders;
}

void SpawnManager::PopulateSpawn() {
    _t = 0;
    _populating = true;
}

void SpawnManager::OnUpdate() {
    ServeOrders();
    ServeFill();
    PullTowardsHole();
}

void SpawnManager::PullTowardsHole() {
    std::erase_if(_made, [](const Ref<Collectable>& collectable) { return !collectable; });
    const EndlessHole* hole = EndlessHole::Instance();
    const float seconds = Time::Delta();
    const std::optional<Magnets> magnets = Magnets::Now();
    if (!hole) {
        return;
    }
    const Vec2 middle = ToVector2(hole->CurrentPosition());
    const float diameter = hole->Diameter();
    // While the pit is full the magnets hold what they bring at its edge, so that a stream into the pit
    // never costs more than a full pit.
    const Hole* opening = hole->Opening();
    const bool isPitFull = opening && opening->references.gap &&
                           std::ssize(opening->references.gap->Held()) >= Field().pitCapacity;
    // One pass each frame, rather than a physics step of every object: the magnets slide what they pull,
    // and leave the rest at rest. What comes near the opening learns whether it fits.
    for (const Ref<Collectable>& collectable : _made) {
        SceneObject& object = collectable->Object();
        if (!object.IsActive()) {
            continue;
        }
        // A thing too big for the opening is left where it is: drawn in, it would only be pushed back out.
        const bool near = glm::distance(ToVector2(object.Position()), middle) < diameter + NEAR_OPENING;
        if (near && (!collectable->MatchOpening(diameter) || isPitFull)) {
            continue;
        }
        const std::optional<Vec2> pull = magnets ? collectable->MagnetPull(*magnets) : std::nullopt;
        if (pull && seconds > 0) {
            collectable->Drift(*pull, seconds);
        }
    }
}

void SpawnManager::ServeOrders() {
    t += Time::Delta();
    while (cooldown > 0 && t >= cooldown) {
        t -= cooldown;
        if (orders > 0) {
            Spawn(false);
            if (--orders < 1) {
                orders = STEADY_ORDERS;
            }
        }
    }
}

void SpawnManager::ServeFill() {
    const PowerUpManager* powerUps = PowerUpManager::Instance();
    if (!_populating || !powerUps || !powerUps->isSpawnActive) {
        _populating = false;
        return;
    }
    _t += Time::Delta();
    while (_t >= FILL_INTERVAL) {
        _t -= FILL_INTERVAL;
        Spawn(true);
    }
}

std::pair<Stage*, FieldThing> SpawnManager::ChooseSpawn(CollectableType& type) const {
    const GameManager& manager = *GameManager::Instance();
    const BalanceSettings& balance = BalanceManager::Current();
    const FieldSettings& field = Field();
    if (Random::Value() <= luckChance && manager.Level >= balance.LuckUnlockLevel) {
        type = Random::Value() <= balance.coinVsGemChance ? CollectableType::Coin : CollectableType::Gem;
        return {manager.CurrentStage.Get(), field.valuables[type == CollectableType::Coin ? 0 : 1]};
    }
    type = CollectableType::Object;
    const auto& previous = manager.PreviousStages;
    const int index = ChooseRing(Random::Value(), static_cast<int>(previous.size()), field.objTypeChances);
    Stage* stage = index < 0 ? manager.CurrentStage.Get() : previous[static_cast<std::size_t>(index)].Get();
    return {stage, stage ? stage->thing : FieldThing{}};
}

void SpawnManager::Spawn(bool fill) {
    GameManager* manager = GameManager::Instance();
    if ((!fill && !CanSpawn) || !manager || currentCount >= spawnCeiling) {
        return;
    }
    const Ref<SceneObject>& area = fill ? populateArea : ground;
    // A failed search has been logged; that spawn is skipped.
    const std::optional<Vec3> point =
        area ? (fill ? populateMesh : mesh).GetRandomPointOnMesh() : std::nullopt;
    if (!point) {
        return;
    }
    CollectableType type = CollectableType::Object;
    const auto [stage, thing] = ChooseSpawn(type);
    if (!stage) {
        return;
    }
    const Vec3 local = stage->Object().ToLocal(OnArea(*area, *point));
    Collectable& made = MakeCollectable(*stage, thing, type, {local.x, local.z});
    made.replacable = !fill;
    // Counted now rather than as it starts, so that a burst within one frame stops at the ceiling.
    made.restore = true;
    ++currentCount;
    // Entries of objects long gone are dropped now and then, so the list stays the size of the field.
    if (manager->collectables.size() > 4 * static_cast<std::size_t>(std::max(currentCount, 100))) {
        std::erase_if(manager->collectables, [](const Ref<SceneObject>& object) { return !object; });
    }
    manager->collectables.emplace_back(made.Object());
}

} // namespace game::endless
