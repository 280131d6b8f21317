#pragma once

#include "foundation/services/PowerUpType.h"
#include "match/core/objects/FallingObject.h"

namespace game {

class Hole;

/// A power-up that lies on the map for the player to swallow. It grows with the player's hole, to stay in
/// sight.
class InGamePickablePowerup final : public engine::Component, public IFallingStateListener {
public:
    /// Those that a pickup may give in the running match.
    static std::vector<PowerUpType> Candidates();

    /// Needs the player's hole.
    explicit InGamePickablePowerup(PowerUpType type) : _powerUpType(type) {}

    PowerUpType Type() const { return _powerUpType; }
    bool IsEaten() const { return _isEaten; }
    /// A cheat. `index` is the number of a PowerUpType, from 1.
    void DebugChangePowerup(int index);

private:
    void Build() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFallingStateChanged(bool falling) override;

    void BuildLook();
    void AddGroundEffect();
    void OnSizeChanged(float size);
    void OnPackEaten(Hole& hole);

    PowerUpType _powerUpType;
    bool _isEaten = false;
    engine::Ref<engine::SceneObject> _look;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::SceneObject> _groundEffect;
};

} // namespace game
