#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SingletonMB.h"

namespace game::endless {

/// The player's hole in the endless scene. Its uniform scale is its size, saved as "INC_HOLE_SIZE"; its
/// speed starts afresh at every visit.
class EndlessHole final : public engine::SingletonMB<EndlessHole> {
public:
    /// Multiplies every move; the Speed upgrade raises it and each level-up takes a quarter off.
    float Speed = 1;

    /// The hole's visible size (its object's uniform scale).
    float Scale() const;
    float Size() const { return _size; }
    engine::Vec3 CurrentPosition() const;
    engine::Vec3 ForwardDirection() const;

    /// Stars of one eaten object, times the Value upgrade, with a floating "+N".
    void AddScore(int point);
    void AddCoin();
    void AddGem();
    /// Grows by `factor` of the target scale over 0.5 s; a second call mid-tween grows from the first's
    /// target.
    void SizeUp(float factor);
    /// After the level-up zoom has shrunk the hole.
    void OnSizeDown();
    void TranslatePosition(engine::Vec3 translation);
    void SetRotation(engine::Quat rotation);

private:
    float _size = 1;
};

} // namespace game::endless
