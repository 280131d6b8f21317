#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Ease.h"
#include "engine/ui/Image.h"

namespace game {

/// Copies of its sprite burst out of a source and fade; the target then pops once for each that it collects.
class QuibCurrencyExplosion : public engine::ui::Placeable<QuibCurrencyExplosion, engine::ui::Image> {
public:
    using Placeable::Placeable;

    /// When the last particle has arrived and the last pop has ended.
    engine::Signal<QuibCurrencyExplosion&> ExplosionComplete;
    /// As each particle arrives.
    engine::Signal<> ObjectComplete;

    engine::Ref<engine::ui::Rect> source;
    engine::Ref<engine::ui::Rect> target;
    /// Half the side of a particle.
    float size = 20;
    /// Between two particles, and at least a frame; 0 releases all at once.
    float explodeInterval = 0.01f;
    float explodeDuration = 0.5f;
    engine::Vec2 explodeDistanceRange{40, 80};
    /// Degrees clockwise from straight up.
    engine::Vec2 explodeAngleRange{0, 360};
    engine::Ease explodeEaseType = engine::Ease::OutQuad;
    /// Over the burst, from 0 to 1.
    engine::Curve alphaCurve = engine::Curve::Linear({{0, 1}, {1, 0}});
    /// How much longer each particle waits than the one before it.
    float collectInterval = 0;
    float collectDuration = 0.5f;
    engine::Ease collectEaseType = engine::Ease::InQuad;
    float targetScale = 1.2f;
    float targetScaleDuration = 0.1f;
    engine::Ease targetScaleEase = engine::Ease::InQuad;

    /// Replaces a burst that is under way.
    void Trigger(int count);
    void Trigger(int amount, engine::ui::Rect& from, engine::ui::Rect& to);
    void Trigger(int amount, engine::ui::Rect& to) {
        target = to;
        Trigger(amount);
    }
    void TriggerFrom(int amount, engine::ui::Rect& from) {
        source = from;
        Trigger(amount);
    }

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    enum class ParticleState { Exploding, Waiting, Collecting };

    struct CurrencyParticle {
        engine::Vec2 point;
        engine::Vec2 explodeDestination;
        engine::Vec2 collectPoint;
        /// Spent in the present state.
        float duration = 0;
        float alpha = 0;
        ParticleState state = ParticleState::Exploding;
    };

    void OnUpdate() override;
    void Release();
    /// False once it has arrived.
    bool Advance(CurrencyParticle& particle, int index) const;
    void Pop();

    std::vector<CurrencyParticle> _particles;
    /// Those below the first have arrived; those from the second on have not set out.
    int _activeStartIndex = 0;
    int _activeCount = 0;
    engine::Vec2 _sourceLocalPosition{0};
    engine::Vec2 _targetLocalPosition{0};
    float _explodeIntervalTimer = 0;
    std::optional<float> _scaleTimer;
};

} // namespace game
