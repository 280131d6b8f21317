/*
 * Runs a burst of particles that are plain data, not scene objects: Trigger lays them out,
 * OnUpdate moves them on, and Paint draws the active ones as copies of the sprite. Each update
 * releases particles, advances the active ones through exploding, waiting and collecting, and then
 * runs the target's pop. An arrival starts the pop afresh, and the end of a pop is where the whole
 * burst is found to be complete.
 */
#include "ui_toolkit/effects/QuibCurrencyExplosion.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"

namespace game {

using namespace engine;

void QuibCurrencyExplosion::Trigger(int amount, ui::Rect& from, ui::Rect& to) {
    source = from;
    target = to;
    Trigger(amount);
}

void QuibCurrencyExplosion::Trigger(int count) {
    // Without both ends there is nowhere to burst from or fly to.
    if (!source || !target) {
        // The old burst is still cleared below, but no new particle is made.
        count = 0;
    } else {
        // Both ends are taken once, in this rectangle's own space, so a burst does not follow a
        // source or target that moves later.
        _sourceLocalPosition = GetRect().ToLocal(source->ScreenPosition());
        _targetLocalPosition = GetRect().ToLocal(target->ScreenPosition());
    }
    _activeStartIndex = _activeCount = 0;
    _explodeIntervalTimer = explodeInterval;
    _particles.clear();
    for (int i = 0; i < count; ++i) {
        const float distance = RandomBetween(explodeDistanceRange);
        const float angle = glm::radians(RandomBetween(explodeAngleRange));
        // Sine goes to x and cosine to y, so that 0 degrees is up: a distance of 60 at 90 degrees
        // lands at (60, 0) from the source.
        _particles.push_back(
            {_sourceLocalPosition, _sourceLocalPosition + distance * Vec2(std::sin(angle), std::cos(angle))});
    }
}

void QuibCurrencyExplosion::OnUpdate() {
    Release();
    for (int i = _activeStartIndex; i < _activeCount; ++i) {
        // Moving the start index by one for each arrival relies on particles arriving in index
        // order. A collectInterval of 0 or more keeps that order, as a later particle is released
        // no sooner and waits no less.
        if (!Advance(_particles[i], i)) {
            ++_activeStartIndex;
            _scaleTimer = 0;
            ObjectComplete.Fire();
        }
    }
    // This asks whether a pop is running, not whether its time is above 0; a pop that has just
    // begun stands at 0.
    if (_scaleTimer) {
        Pop();
    }
}

void QuibCurrencyExplosion::Release() {
    if (explodeInterval <= 0) {
        _activeCount = CountOf(_particles);
    } else if (_activeCount < CountOf(_particles)) {
        // At most one particle leaves per frame. With an interval of 0.01 and frames of 0.016, the
        // first frame only counts down, and each later one releases a particle.
        if (_explodeIntervalTimer <= 0) {
            ++_activeCount;
            _explodeIntervalTimer = explodeInterval;
        }
        _explodeIntervalTimer -= Time::Delta();
    }
}

bool QuibCurrencyExplosion::Advance(CurrencyParticle& particle, int index) const {
    // In the order of ParticleState, which serves as the index. With a collectInterval of 0.1,
    // particle 3 waits 0.3 seconds.
    const float lengths[] = {explodeDuration, collectInterval * index, collectDuration};
    const float length = lengths[static_cast<int>(particle.state)];
    // A state of length 0 ends here, before the division below can meet it.
    if (particle.duration >= length) {
        if (particle.state == ParticleState::Collecting) {
            return false;
        }
        particle.state =
            particle.state == ParticleState::Exploding ? ParticleState::Waiting : ParticleState::Collecting;
        // Only the exploding state sets alpha again, so a particle waits and flies to the target
        // unseen.
        particle.duration = particle.alpha = 0;
        particle.collectPoint = particle.point;
        return true;
    }
    const float t = particle.duration / length;
    if (particle.state == ParticleState::Exploding) {
        particle.point =
            Lerp(_sourceLocalPosition, particle.explodeDestination, Evaluate(explodeEaseType, t, 0));
        particle.alpha = Clamp01(alphaCurve.Evaluate(t));
    } else if (particle.state == ParticleState::Collecting) {
        particle.point = Lerp(particle.collectPoint, _targetLocalPosition, Evaluate(collectEaseType, t, 0));
    }
    particle.duration += Time::Delta();
    return true;
}

void QuibCurrencyExplosion::Pop() {
    // The scale starts at targetScale and settles to 1. If the target has gone, the pop ends at
    // once and completion is still checked.
    if (*_scaleTimer < targetScaleDuration && target) {
        const float scale =
            Lerp(targetScale, 1.0f, Evaluate(targetScaleEase, *_scaleTimer / targetScaleDuration, 0));
        target->Object().SetLocalScale({scale, scale, 0});
        *_scaleTimer += Time::Delta();
        return;
    }
    _scaleTimer.reset();
    if (target) {
        target->Object().SetLocalScale(1);
    }
    // Trigger does not stop a pop left from the burst it replaces. Asking for at least one arrival
    // keeps such a pop from completing an empty burst, where both counts are 0.
    if (_activeStartIndex > 0 && _activeStartIndex == CountOf(_particles)) {
        ExplosionComplete.Fire(*this);
    }
}

void QuibCurrencyExplosion::Paint(DrawList& list, Brush brush) {
    // Groups above fade the particles; the colour's own alpha does not.
    const float groupAlpha = Alpha() > 0 ? brush.tint.a / Alpha() : 1;
    for (int i = _activeStartIndex; i < _activeCount; ++i) {
        brush.tint.a = groupAlpha * _particles[i].alpha;
        list.Add(GetSprite(), ui::Area::Around(_particles[i].point, Vec2(2 * size)), brush);
    }
}

} // namespace game
