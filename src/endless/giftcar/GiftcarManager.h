#pragma once

#include "endless/giftcar/GiftcarSettings.h"
#include "engine/scene/SingletonMB.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace game::endless {

class ArcadeVehicle;
class Giftcar;

/// Sends a gift car onto the field from time to time; swallowed, it pays a fifth of the level's requirement.
///
/// Waiting (a cooldown, then until the level bar is between a quarter and three quarters and the hole is
/// large enough) -> roaming between waypoints for `screenTime` -> leaving by the corner opposite its entry ->
/// reset near the exit, and waiting again. A car swallowed on the way is reset at once.
class GiftcarManager final : public engine::SingletonMB<GiftcarManager> {
public:
    GiftcarSettings settings = Giftcars();

    engine::Ref<ArcadeVehicle> car;
    engine::Ref<Giftcar> giftcar;
    /// The point the car drives to.
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 exit{0};

    /// The car is roaming.
    bool isActive = false;
    /// A reset after leaving has been issued.
    bool resetCall = false;

    /// What the start of a car waits for: the level bar's target (0 to 1) and the hole's scale. They read the
    /// scene's UIManager and hole unless replaced.
    std::function<float()> barValue;
    std::function<float()> holeScale;

    void Activate();
    void Deactivate();
    void Reset(bool pickup);
    /// Once per collected car: a fifth of the requirement as level progress.
    void AddPoints();

    /// Stars that a car swallowed now pays.
    std::int64_t Reward() const;
    bool IsWaiting() const { return _waiting; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Routine Cooldown(int cooldown);
    bool MayStart() const;
    void CancelCalls();
    engine::Vec3 HolePosition() const;

    engine::RoutineHandle _deactivate;
    engine::RoutineHandle _cooldown;
    bool _waiting = false;
};

} // namespace game::endless
