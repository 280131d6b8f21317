#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class FloorGap;
class ParticleEmitter;
class SceneObject;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class HoleCore;
class HoleCrown;
class HolePowerUps;
class HoleTrigger;
class SkullEye;

/// The objects below a hole.
struct HoleParts {
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::SceneObject>;

    /// The height at which flat markings clear the ground.
    static constexpr float MARKING_HEIGHT = 0.08f;

    /// Makes them all below `root`, at the size of the first level.
    static HoleParts Build(engine::SceneObject& root);

    /// Drawn for a diameter of 1, and scaled to (size, 1, size).
    std::vector<Object> sizeTransforms;
    std::vector<Object> colliderObjects;
    /// Switched off while the hole is dead.
    std::vector<Object> triggerObjects;

    Ref<engine::FloorGap> gap;
    Ref<HoleTrigger> fallingObjectTrigger;
    Ref<HoleCore> core;

    /// The pit and the XP ring.
    Object models;
    Ref<engine::SpriteRenderer> xpBarImage;
    Object skinTransform;
    Object directionTransform;
    Ref<engine::SpriteRenderer> directionTriangleSprite;

    Object pseudoObject;
    Ref<engine::WorldText> pseudoText;
    Ref<engine::SpriteRenderer> pseudoRankSprite;
    Ref<engine::WorldText> pseudoTextImprovedMultiplayer;
    Ref<engine::SpriteRenderer> pseudoRankSpriteImprovedMultiplayer;
    Ref<engine::SpriteRenderer> pseudoFlagImprovedMultiplayer;

    Object deathTimerObject;
    Ref<engine::SpriteRenderer> deathTimerImage;
    Ref<engine::WorldText> deathTimerText;

    Object killCountObject;
    Ref<engine::WorldText> killCountText;
    Object killParticlesTransform;
    Ref<engine::ParticleEmitter> killParticles;

    Object crownObject;
    Ref<HoleCrown> crown;
    Object HuntSkullHolder;
    Ref<engine::Animator> HuntSkull;
    Ref<SkullEye> HuntSkullEye;

    /// The parents of the power-ups and of the booster bubbles.
    Object powerUps;
    Object BuffsHolder;
    /// On the first of those; none on a bot.
    Ref<HolePowerUps> powerUpSet;
};

} // namespace game
