#pragma once

#include "engine/motion/Tween.h"
#include "match/core/objects/FallingObject.h"

#include <functional>

namespace engine {
class RigidBody;
}

namespace game {

class FallingObjectBehaviour;
class Hole;

/// The sticker pack lying on a pack match's map. Whichever hole swallows it, a bot's as well as the player's,
/// the pack is the player's. It follows the player's hole at a scale of its own, then sinks out of sight once
/// swallowed, and it acts only once, even in a mode where swallowed things come back.
class InGameStickerPack final : public engine::Component, public IFallingStateListener {
public:
    static constexpr const char* MODEL = "sticker_pack";
    /// Marks it among the swallowable things of a match.
    static constexpr const char* TAG = "sticker_pack";
    /// The scale never falls below this, whatever the hole.
    static constexpr float MIN_SCALE = 3;

    /// A match is running and its player's hole is there.
    static bool CanBeInitialized();

    /// The absolute scale that follows a hole of that size: half of it, from 3 to 20.
    float ScaleFor(float holeSize) const;
    bool IsEaten() const { return _isEaten; }

private:
    void Build() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFallingStateChanged(bool falling) override;

    void AddGroundEffect();
    void Initialize();
    /// Checks once a frame, and calls back on the first frame on which it can be initialised.
    engine::Routine WaitUntilCanBeInitialized(std::function<void()> callback);
    void OnSizeChanged(float size);
    void OnPackEaten(Hole& hole);

    engine::Ref<FallingObjectBehaviour> _fallingObject;
    float _maxSize = 20;
    float _sizeMultiplier = 0.5f;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::SceneObject> _groundEffect;
    engine::Tween _scaleTween;
    bool _isEaten = false;
};

} // namespace game
