#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {
class RigidBody;
}

namespace game {
class Hole;
}

namespace game::endless {

class Stage;

enum class CollectableType { Object = 0, Coin = 1, Gem = 2 };
/// `Level`: the stars come from the ring's level when the object starts.
enum class PointType { Custom = 0, Level = 1 };

/// Something the endless hole eats: it pops into view, is pulled by the magnets, and pays stars, a coin or a
/// gem when it reaches the bottom of the pit.
class Collectable final : public engine::Component {
public:
    engine::Ref<Stage> stage;
    /// Made when its ring started as a full disc.
    bool isPreSpawned = false;
    CollectableType type = CollectableType::Object;
    PointType pointType = PointType::Level;
    std::int32_t Point = 1;
    /// The endless level when it started; divides the permanent magnet's pull.
    float Mass = 1;
    /// Rebuilt from the saved count, so it does not count itself again.
    bool restore = false;
    /// Eating it orders one replacement.
    bool replacable = true;

    /// Pays for it (while the game is on), counts it off and orders its replacement.
    void OnCollected();

private:
    void OnStart() override;
    void OnPhysicsTick() override;

    void Appear();
    void Tilt();
    void GrowIn(float delay);
    /// The horizontal speed towards the hole that the magnets give it, if any pulls it now.
    std::optional<engine::Vec2> MagnetPull() const;
    bool IsScreenCleared() const;
    void Pay() const;
    void Vibrate() const;

    engine::Ref<engine::RigidBody> _body;
    /// Its model, which pops in and leans; the body stays upright and asleep.
    engine::Ref<engine::SceneObject> _look;
    bool _collected = false;
};

} // namespace game::endless
