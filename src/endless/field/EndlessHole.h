#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"

#include <string>

namespace game {
class Hole;
}

namespace game::endless {

/// The player's hole in the endless scene. Its uniform scale is its size, saved as "INC_HOLE_SIZE"; its
/// speed starts afresh at every visit. The opening that things fall into is the match's own hole, which
/// follows this object's position, heading and scale.
class EndlessHole final : public engine::SingletonMB<EndlessHole> {
public:
    static constexpr float GROW_SECONDS = 0.5f;

    /// Multiplies every move; the Speed upgrade raises it and each level-up takes a quarter off.
    float Speed = 1;
    /// The rising texts: "+N<sprite name=Star>", "+1<sprite name=Coin>", "+1<sprite name=Gems>".
    engine::Signal<const std::string&> scoreText;

    /// The hole's visible size (its object's uniform scale).
    float Scale() const;
    /// The opening's diameter now, in world units.
    float Diameter() const;
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    engine::Vec3 CurrentPosition() const;
    engine::Vec3 ForwardDirection() const;
    /// The opening, once the hole has started.
    Hole* Opening() const;
    void SetOpening(Hole& opening, float diameterAtScaleOne);
    bool IsOutlineShown() const;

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
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowOutline(bool shown);
    void Follow();

    float _size = 1;
    /// Where the last growth is headed; while it runs, the next one starts from here.
    float _targetScale = 1;
    float _diameter = 4;
    float _shownDiameter = 0;
    engine::Tween _growth;
    engine::Ref<Hole> _opening;
    engine::Ref<engine::SceneObject> _outline;
};

} // namespace game::endless
