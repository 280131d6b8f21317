/*
 * Keeps a list of short-lived particles and draws them as squares that face the camera. Play only
 * sets up a debt of particles; the late update first ages those already out, then pays the debt
 * with new ones. With a local effect particles live in the object's space, otherwise in the
 * world's, and spawning, measuring and drawing must agree on which. Changing that setting while
 * particles are out would move them.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/core/Static.h"
#include "engine/render/pass/Stage.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int MAX_PARTICLES = 2000;
constexpr float FADING_SHARE = 1.0f / 3;

Static<std::uint64_t> emittersMade;

// Takes the x axis as the measure of all three, so it suits evenly scaled objects.
float ScaleOf(const Mat4& space) {
    return glm::length(space[0]);
}

} // namespace

// The running count seeds the generator, so emitters with the same effect do not move in step.
ParticleEmitter::ParticleEmitter(ParticleEffect initial)
    : effect(std::move(initial)), _generator(++*emittersMade) {}

void ParticleEmitter::Play() {
    _playing = true;
    _elapsed = 0;
    // The burst waits for the end of the frame, by when a new object has been put in its place.
    _owed = static_cast<float>(effect.burst);
}

// Particles beyond the limit are dropped, not kept for later.
void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && Count() < MAX_PARTICLES; ++i) {
        _particles.push_back(Spawn());
    }
}

Sphere ParticleEmitter::Extent() const {
    if (_particles.empty()) {
        return {Object().Position()};
    }
    Bounds bounds{_particles.front().position, _particles.front().position};
    for (const Particle& particle : _particles) {
        // A square turned any way reaches about 0.71 of its size from its centre, so the full size
        // is enough. A shrinking particle counts at its starting size.
        const float reach = particle.size * std::max(effect.endScale, 1.0f);
        bounds = bounds.United({particle.position - reach, particle.position + reach});
    }
    return Sphere::Around(bounds.Transformed(Space()));
}

void ParticleEmitter::Draw(const View& view) {
    const Mat4 space = Space();
    std::vector<EffectVertex> corners;
    for (const Particle& particle : _particles) {
        // Stays below 1, because Age removes whatever has reached its lifetime, and Spawn keeps
        // lifetimes above zero.
        const float life = particle.age / particle.lifetime;
        // Only local particles are scaled here. The others took the object's scale when spawned,
        // and their space is the identity.
        const float half = particle.size * Lerp(1.0f, effect.endScale, life) * ScaleOf(space) / 2;
        const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * half;
        const Vec3 right = view.right * turn.x + view.up * turn.y;
        const Vec3 up = view.up * turn.x - view.right * turn.y;
        const Vec3 center = space * Vec4(particle.position, 1);
        Color color = Lerp(particle.color, effect.endColor.value_or(particle.color), life);
        // Full until a third of the life is left: at 0.5 the quotient is 1.5 and is cut to 1, at
        // 0.9 it is 0.3.
        color.a *= Clamp01((1 - life) / FADING_SHARE);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            corners.push_back({center + right * corner.x + up * corner.y, corner, color});
        }
    }
    if (!corners.empty()) {
        Stage::Get().DrawQuads(view, corners, effect.shape, effect.additive);
    }
}

void ParticleEmitter::OnEnable() {
    Translucent::OnEnable();
    if (effect.playsOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Translucent::OnDisable();
    Stop();
    Clear();
    // Otherwise a burst not yet sent out would appear once the object is enabled again.
    _owed = 0;
}

void ParticleEmitter::OnLateUpdate() {
    // Taken before the update, so an emitter that has been idle all along does not destroy its
    // object.
    const bool wasBusy = _playing || !_particles.empty();
    Age(Time::Delta());
    EmitOverTime(Time::Delta());
    if (effect.destroysObject && wasBusy && !_playing && _particles.empty()) {
        Object().Destroy();
    }
}

void ParticleEmitter::CopyTo(SceneObject& clone) const {
    CopySwitchesTo(clone.Add<ParticleEmitter>(effect));
}

ParticleEmitter::Particle ParticleEmitter::Spawn() {
    const float heading = Pick({0, 2 * PI});
    const Vec3 outward(std::sin(heading), 0, std::cos(heading));
    // Drawing the cosine rather than the angle spreads directions evenly over the sphere. A spread
    // of {0, 30} gives a rise between 1 and about 0.87.
    const float rise = Pick(glm::cos(glm::radians(effect.spread)));
    const Vec3 direction = UP * rise + outward * std::sqrt(std::max(1 - rise * rise, 0.0f));
    const Mat4 pose = effect.local ? Mat4(1) : Object().WorldMatrix();
    const int colorCount = static_cast<int>(effect.colors.size());
    return {.position = pose * Vec4(outward * Pick(effect.radius), 1),
            .velocity = pose * Vec4(direction * Pick(effect.speed), 0),
            .gravity = effect.gravity * ScaleOf(pose),
            .size = Pick(effect.size) * ScaleOf(pose),
            .angle = effect.spin == Vec2(0) ? 0 : Pick({0, 2 * PI}),
            .spin = glm::radians(Pick(effect.spin)),
            .lifetime = std::max(Pick(effect.lifetime), 1e-3f),
            .age = 0,
            .color = colorCount ? effect.colors[_generator.Range(0, colorCount)] : WHITE};
}

void ParticleEmitter::Age(float seconds) {
    // Exponential, so the loss does not depend on the frame rate: two steps of half a second keep
    // as much as one of a second.
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept - UP * particle.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitOverTime(float seconds) {
    if (_playing) {
        _elapsed += seconds;
        _owed += effect.rate * seconds;
        // With no rate this ends after one update, yet the burst still goes out below.
        _playing = effect.rate > 0 && (effect.duration <= 0 || _elapsed < effect.duration);
    }
    const int due = FloorToInt(_owed);
    // The fraction is carried over: 1.5 owed sends one and leaves 0.5 for the next frame.
    _owed -= static_cast<float>(due);
    Emit(due);
}

Mat4 ParticleEmitter::Space() const {
    return effect.local ? Object().WorldMatrix() : Mat4(1);
}

} // namespace engine
