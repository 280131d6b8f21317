#pragma once

#include "match/core/powerups/PowerUp.h"

namespace engine {
class Collider;
class Trigger;
} // namespace engine

namespace game {

class FallingObject;

/// A power-up that works, for a while, on the things around the hole.
class FieldPowerUp : public PowerUp {
public:
    void Hide();
    /// The hole's level, which limits the size of what it works on.
    virtual void SetMinimumSize(int level) = 0;

protected:
    using PowerUp::PowerUp;

    void Begin() override;
    /// Gives it its trigger, and the ring and the glow that show how far that reaches.
    engine::Trigger& AddField(float radius);
    /// None unless the collider is of a swallowable thing that is small enough.
    FallingObject* Affected(const engine::Collider& collider) const;

    int _currentSize = 0;

private:
    engine::Routine Flicker();

    engine::RoutineHandle _flicker;
    bool _used = false;
};

} // namespace game
