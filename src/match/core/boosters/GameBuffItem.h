#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "match/core/boosters/BuffConfig.h"

namespace engine {
class SpriteRenderer;
class Trail;
} // namespace engine

namespace game {

class Hole;

/// A booster in its bubble. Made below the hole's BuffsHolder, it breaks free, swings once round the hole and
/// then floats after it. Its motion counts in frames.
class GameBuffItem final : public engine::Component {
public:
    /// Of the bubbles' colliders, which meet nothing.
    static engine::Layer TapLayer();

    /// `index` is its place among those bought, from 0.
    GameBuffItem(const BuffConfig& config, Hole& target, int index);

    BuffType Type() const { return _config.type; }
    /// One that would not answer a tap is pale.
    void SetUsable(bool usable);
    /// Pops it, drops its icon into the hole, and then calls back and is gone.
    void Eat(std::function<void()> onEat);

private:
    void Build() override;
    void OnCreate() override;
    void OnUpdate() override;

    void AddShell();
    void AddHint();
    std::string TutorialKey() const;
    /// Gives the sideways place that the body is heading for.
    float StepEntry();
    void MoveBody(float distance);
    void UpdateUpValue();
    void SpawnEatEffect() const;

    BuffConfig _config;
    engine::Ref<Hole> _target;
    engine::Ref<engine::SceneObject> _item;
    engine::Ref<engine::SpriteRenderer> _icon;
    engine::Ref<engine::SpriteRenderer> _shell;
    engine::Ref<engine::Trail> _trail;
    /// None once the player has used a booster of this kind.
    engine::Ref<engine::SceneObject> _tutorialGo;
    /// Set while it is being eaten.
    std::function<void()> _onEat;

    /// Its place beside the others, and how wide it swings on its way there.
    float _itemDistance;
    float _entryDistance;
    int _animationSteps;
    /// The phase of its bobbing, in -1..1.
    float _upValue = 0;
    float _upDirection;
};

} // namespace game
