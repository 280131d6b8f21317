#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/services/PowerUpType.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hole;

/// One kind of temporary advantage, with its icon floating over the player's hole. Its object is switched on
/// for as long as it runs. Lengths are in the units of HolePowerUps, where the hole's radius goes from 1 at
/// the first level to 1.43 at the last.
class PowerUp : public engine::Component {
public:
    /// Starts it, or starts it over, if its kind is the one in force.
    void Initialize();
    void SlideIconTo(float x, float maxStep);

protected:
    explicit PowerUp(PowerUpType type) : _type(type) {}

    void Build() override;
    virtual bool CanStart() const { return true; }
    /// The icon is at rest and at scale 0.
    virtual void Begin() = 0;

    /// Whether it lasts as long as its upgrade says.
    static bool IsUpgradable();
    /// Levels for Bigger, seconds for the others.
    int Stat() const;
    engine::Color OwnColor() const;

    /// Pops the icon up, twirls it and shakes it.
    void TwirlIcon();
    engine::Tween ShakeIcon();
    void AddDurationRing(float radius);
    /// Empties the ring over the Stat.
    engine::Tween DrainRing();

    engine::Ref<Hole> _hole;
    /// All that is seen of it.
    engine::Ref<engine::SceneObject> _visual;
    /// Holds the icon in its place.
    engine::Ref<engine::SceneObject> _perch;
    engine::Ref<engine::SceneObject> _icon;
    engine::Ref<engine::SpriteRenderer> _circle;

private:
    PowerUpType _type;
};

} // namespace game
