#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Translucent.h"

namespace engine {

enum class ParticleShape { Disc, Glow, Square, Star, Ring };

/// Lengths are in the emitter's units, so an effect grows with its object. A Vec2 is a range to draw from.
struct ParticleEffect {
    /// Sent out at once by Play.
    int burst = 0;
    /// A second, while playing.
    float rate = 0;
    /// Seconds after which it stops by itself; 0 never does.
    float duration = 0;
    bool playsOnEnable = true;
    /// Whether the object is destroyed when the last particle has gone.
    bool destroysObject = false;
    /// Whether particles move with the object, instead of being left behind.
    bool local = false;

    /// How far from the object's y axis they start.
    Vec2 radius{0};
    /// How far from the object's up they head, in degrees, leaning outward: {0, 180} is every way.
    Vec2 spread{0, 30};
    Vec2 speed{2, 4};
    Vec2 lifetime{0.6f, 1};
    /// Downward; negative rises.
    float gravity = 0;
    /// The rate at which speed is lost, a second.
    float drag = 0;
    /// Degrees a second.
    Vec2 spin{0};

    ParticleShape shape = ParticleShape::Disc;
    Vec2 size{0.2f, 0.4f};
    /// Multiplies the size by the end of a life.
    float endScale = 1;
    /// Each particle takes one. All fade out over the last third of their lives.
    std::vector<Color> colors{WHITE};
    std::optional<Color> endColor;
    /// Adds light instead of covering.
    bool additive = false;
};

/// Only for show: it draws on a generator of its own.
class ParticleEmitter final : public Translucent {
public:
    explicit ParticleEmitter(ParticleEffect initial);

    ParticleEffect effect;

    void Play();
    /// Those already out live on.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    int Count() const { return static_cast<int>(_particles.size()); }

    Sphere Extent() const override;
    void Draw(const View& view) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float gravity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CopyTo(SceneObject& clone) const override;

    Particle Spawn();
    void Age(float seconds);
    void EmitOverTime(float seconds);
    float Pick(Vec2 range) { return _generator.Range(range.x, range.y); }
    Mat4 Space() const;

    Generator _generator;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _owed = 0;
};

} // namespace engine
