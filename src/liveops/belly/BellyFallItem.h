#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>

namespace engine {
class RigidBody;
}

namespace game {

/// How the copies of one model fall into the belly, from assets/belly/fall_templates.json.
struct BellyFall {
    /// Copies in all, 40 at most.
    int Count = 40;
    /// All of them drop at the first spawn point, in the middle of the belly.
    bool Middle = false;
};

/// One copy of a map's object tumbling into the hole's belly: it falls by physics for a moment, then freezes
/// where it lies, so that a full belly costs nothing to keep.
class BellyFallItem : public engine::Component {
public:
    static constexpr int MAX_COPIES = 40;
    /// Seconds of falling before the body freezes, with the small improvements and without.
    static constexpr float FREEZE_AFTER = 1.8f;
    static constexpr float FREEZE_AFTER_OLD = 2.2f;

    /// The file's setting for that model, or its default; a broken file is logged once and leaves the
    /// default.
    static BellyFall SettingsFor(std::string_view model);
    /// How many of a map's belly models are used at most.
    static int MaxTemplates();

    explicit BellyFallItem(BellyFall fall = {}) : spawnInTheMiddle(fall.Middle) {
        numberOfItemsSpawned[1] = std::clamp(fall.Count, 0, MAX_COPIES);
    }

    /// At its spawn point, turned at random, with a body that freezes after a while.
    void Initialize(engine::Generator& chance);

    engine::Ref<engine::RigidBody> rb;
    /// Only the second is used: how many copies of this template fall.
    std::array<int, 2> numberOfItemsSpawned{25, 40};
    bool spawnInTheMiddle = false;

private:
    void Freeze();
};

} // namespace game
