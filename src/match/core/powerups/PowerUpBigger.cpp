/*
 * Plays a short celebration: a star burst, a ring that spreads and fades, and an icon that pops,
 * shakes and shrinks away. It starts only while the upgrade gate is open. Begin sets off all three
 * together, and the icon's sequence alone decides when the object is switched off.
 */
#include "match/core/powerups/PowerUpBigger.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/core/powerups/PowerUpLook.h"
#include "match/core/powerups/PowerUpManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float WAVE_SECONDS = 0.8f;
constexpr float WAVE_REACH = 4;

} // namespace

void PowerUpBigger::Build() {
    PowerUp::Build();
    const ParticleEffect burst{.burst = 44,
                               .playsOnEnable = false,
                               .radius = {1.1f, 1.5f},
                               .spread = {20, 65},
                               .speed = {3.5f, 6.5f},
                               .lifetime = {0.7f, 1.1f},
                               .gravity = 5,
                               .drag = 1.6f,
                               .spin = {-360, 360},
                               .shape = ParticleShape::Star,
                               .size = {0.3f, 0.55f},
                               .colors = {OwnColor(), Color::Hex(0xFFE04A), WHITE}};
    _burst = _visual->AddChild<ParticleEmitter>("Burst", burst);
    _shockWave = PowerUpLook::AddRing(*_visual, 1, 7, OwnColor());
}

bool PowerUpBigger::CanStart() const {
    return PowerUpManager::IsUpgradeGateOpen();
}

void PowerUpBigger::Begin() {
    _burst->Play();
    // Half the size is the radius: at t = 0.5 it is 2.5 and the opacity 0.75. The square keeps the
    // ring strong early and brings it to nothing at the full reach of 4.
    Tween::Value(this, 0.0f, 1.0f, WAVE_SECONDS, [this](float t) {
        _shockWave->size = Vec2(2 * Lerp(1.0f, WAVE_REACH, t));
        _shockWave->tint.a = 1 - t * t;
    });
    // Bound to this, like the wave, so that Initialize can kill both on a restart, before an old
    // callback switches off the new run.
    Sequence(this)
        .Append(Tween::Scale(*_icon, 1, POP_SECONDS).Eased(Ease::OutBack))
        .Append(ShakeIcon())
        .Append(Tween::Scale(*_icon, 0, POP_SECONDS))
        .AppendCallback([this] { Object().SetActive(false); });
}

} // namespace game
