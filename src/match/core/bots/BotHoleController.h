#pragma once

#include "engine/core/Math.h"
#include "match/core/bots/TargetFinder.h"
#include "match/core/steering/HoleController.h"

namespace game {

/// What the scripted rivals are made of: choosing an object, driving to it, giving it up. They act by the
/// state of the match, not by CanMove, and they drive through walls. Spans of time are ranges to draw from.
class BotHoleController : public HoleController {
public:
    /// The object it is driving to, if any.
    FallingObjectBehaviour* Target() const;

protected:
    /// How long a bot sticks to something that it chose for being close.
    static constexpr engine::Vec2 CLOSE_TARGET_SECONDS{5, 10};

    /// Whether a bot always faces the way it moves, or may keep its heading once it is all but there.
    enum class Gait { Plain, Lifelike };

    void OnStart() override;

    /// One frame of the bot, while IsAwake.
    virtual void Think() = 0;
    virtual bool IsAwake() const;

    FallingObjectBehaviour* FindClosestTarget(const FallingObjectBehaviour* excludeTarget = nullptr);
    FallingObjectBehaviour* FindFurthestTarget();
    /// Changes nothing without an object.
    bool TakeTarget(FallingObjectBehaviour* object, engine::Vec2 seconds);
    void ForgetTargetIfEaten();
    /// Disposes of a target that has fallen out of the world.
    bool DestroyTargetIfOutOfBounds();
    /// One step; false if that was the end of the target.
    bool DriveToTarget(Gait gait);
    void TryTranslate(engine::Vec3 targetPosition, Gait gait);

    void SetTimer(engine::Vec2 seconds);
    bool IsTimeUp() const;
    float SquaredDistanceTo(engine::Vec3 point) const;
    bool CanSwallow(const Hole& other) const;
    /// The nearest hole that it can swallow. `distanceMax` is squared, and 0 for no limit. With
    /// `stopAtPlayer` the player is taken as soon as none before it in the match's list is as near.
    Hole* FindClosestPrey(float distanceMax = 0, bool stopAtPlayer = false) const;

    TargetFinder _finder;
    engine::Ref<FallingObjectBehaviour> targetObject;
    /// The game time at which the present object, hunt or walk is given up.
    float changeTargetTimer = 0;
    /// Units a second at speed 1.
    float _sensitivity = 9;

private:
    void OnUpdate() final;
};

} // namespace game
