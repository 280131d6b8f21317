#pragma once

#include "endless/field/FieldSettings.h"
#include "endless/field/SpawnSurface.h"
#include "engine/core/Math.h"
#include "engine/scene/SingletonMB.h"

#include <cstdint>
#include <optional>
#include <span>

namespace game::endless {

class Collectable;
class Stage;
enum class CollectableType;

/// Builds the rings when the scene opens and each new outer ring at a level-up, and keeps adding objects: a
/// replacement for each one eaten, coins and gems by luck, and a rapid fill while the spawn burst runs.
class SpawnManager final : public engine::SingletonMB<SpawnManager> {
public:
    /// Seconds between two objects of the spawn burst: 80 a second.
    static constexpr float FILL_INTERVAL = 0.0125f;
    /// Once the first order is served, the server keeps this many in hand, so it never runs dry.
    static constexpr std::int32_t STEADY_ORDERS = 120;
    /// Where the current ring and the others lie, under the floor's top.
    static constexpr float CURRENT_HEIGHT = -0.15f;
    static constexpr float OUTER_HEIGHT = -0.2f;
    static constexpr float OUTER_SCALE = 1.5f;
    /// Each object of a ring sits on a carrier of this name.
    static constexpr const char* CARRIER_NAME = "Carrier";

    /// Objects alive on the field.
    std::int32_t currentCount = 0;
    /// Chance that a replacement is a coin or a gem; the Luck upgrade raises it.
    float luckChance = 1;
    /// Seconds between two served spawn orders; the Spawn upgrade lowers it.
    float cooldown = 1;
    /// Replacements appear only while true.
    bool CanSpawn = true;
    /// No spawn while this many objects are alive, so that an idle scene does not grow without end.
    std::int32_t spawnCeiling = 0;
    /// Pending replacements.
    std::int32_t orders = 0;
    /// Replacements appear on the ground, the burst's objects on the populate area; both in their objects'
    /// space, mapped by their scale and position.
    engine::Ref<engine::SceneObject> ground;
    engine::Ref<engine::SceneObject> populateArea;
    SpawnSurface mesh;
    SpawnSurface populateMesh;

    /// The new outer ring, at each level-up zoom.
    void NextStage();
    /// One more pending replacement.
    void OrderSpawn();
    /// The fill routine of the spawn burst: about 80 objects a second while it is active.
    void PopulateSpawn();
    void Populate() { PopulateSpawn(); }

    /// Which earlier ring an ordinary spawn goes to, by the roll `v` and the number of earlier rings; -1 for
    /// the current ring.
    static int ChooseRing(float v, int earlierRings, std::span<const float> chances);
    /// The ring of `level` takes this entry of the list of things, cycling.
    static std::size_t ThingIndex(std::int64_t level, std::size_t count);
    /// Every edible object now shown on the field.
    static std::vector<engine::Ref<engine::SceneObject>> ShownCollectables();

    /// One object of `stage`, at `place` in the ring's plane (ring units), on its carrier.
    Collectable& MakeCollectable(Stage& stage, const FieldThing& thing, CollectableType type,
                                 engine::Vec2 place, bool shown = true);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RegrowWhileAway();
    Stage& MakeStage(engine::Vec3 position, float scale, std::int32_t level, bool first);
    void ServeOrders();
    void ServeFill();
    /// The magnets draw what they reach towards the hole.
    void PullTowardsHole();
    void Spawn(bool fill);
    /// The ring and the thing of the next spawn.
    std::pair<Stage*, FieldThing> ChooseSpawn(CollectableType& type) const;

    engine::Ref<engine::SceneObject> _rings;
    /// Every object made, hidden ones too, and gone ones until the next pull.
    std::vector<engine::Ref<Collectable>> _made;
    /// Seconds since the last moment online, read in OnCreate: the offline earnings write that moment anew
    /// as they start, and every OnCreate runs before any OnStart, so the field regrows whichever starts
    /// first.
    std::optional<std::int64_t> _away;
    float t = 0;
    float _t = 0;
    bool _populating = false;
};

} // namespace game::endless
