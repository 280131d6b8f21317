#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {
class RigidBody;
}

namespace engine {
class Collider;
}

namespace game {
class FallingObject;
class Hole;
} // namespace game

namespace game::endless {

class Stage;

/// What pulls the field's objects this frame, read once for all of them.
struct Magnets {
    engine::Vec3 hole{0};
    /// How far the permanent magnet reaches, in world units, and its level (0 until it is bought).
    float reach = 0;
    std::int32_t level = 0;
    /// The magnet power-up pulls everything, whatever its ring and distance.
    bool powerUp = false;
    /// Not pulled by the permanent magnet.
    engine::Ref<Stage> currentStage;
    /// A pull slower than this, in units a second, is too small to see and is left out.
    float slowest = 0;

    /// Nothing when no magnet pulls.
    static std::optional<Magnets> Now();
};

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

    /// The object that holds it on its ring, if any. Moving the carrier takes the body along without waking
    /// it, so that a drifting object costs no physics: a few hundred bodies pushed along awake, jostling each
    /// other and the floor, would cost many times the rest of the frame.
    engine::Ref<engine::SceneObject> carrier;

    /// Pays for it (while the game is on), counts it off and orders its replacement.
    void OnCollected();
    /// The horizontal speed towards the hole, in units a second, that the magnets give it now, if any.
    std::optional<engine::Vec2> MagnetPull(const Magnets& magnets) const;
    /// Whether it can drop through an opening of that diameter, in world units: its narrower side fits with
    /// room to spare.
    bool FitsThrough(float diameter) const;
    /// Lets the hole take it only while it fits, and says whether it does; a thing too big is pushed aside at
    /// the rim, as in a match, rather than carried about on it.
    bool MatchOpening(float diameter);
    /// Slides it over the floor for so many seconds at the speed of `pull`, in units a second; once the
    /// hole's opening has taken it, the pull becomes its horizontal velocity.
    void Drift(engine::Vec2 pull, float seconds);

private:
    void OnStart() override;
    void OnDestroy() override;

    void Appear();
    void Tilt();
    void GrowIn(float delay);
    /// The spawn burst's things hop in with a forward flip.
    void Hop();
    bool IsScreenCleared() const;
    void Pay() const;
    void Vibrate() const;

    engine::Ref<engine::RigidBody> _body;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<FallingObject> _falling;
    /// Its model, which pops in and leans; the body stays upright and asleep.
    engine::Ref<engine::SceneObject> _look;
    bool _collected = false;
};

} // namespace game::endless
