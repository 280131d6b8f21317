/*
 * Runs the life of a power-up that acts on an area. Begin shows the visual and starts a routine
 * that waits out the duration, then Hide stops the tweens and switches the object off. AddField
 * supplies the trigger, and Affected filters the colliders by tag and by _currentSize.
 */
#include "match/core/powerups/FieldPowerUp.h"

#include "engine/physics/Trigger.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

constexpr float FIXED_SECONDS = 45;
constexpr int FLICKERS = 4;

} // namespace

Trigger& FieldPowerUp::AddField(float radius) {
    AddDurationRing(radius);
    SpriteRenderer& glow = PowerUpLook::AddRing(*_visual, radius * 0.93f, 11, OwnColor().WithAlpha(0.3f));
    glow.sprite.As<Shape>()->softness = 9;
    glow.SetOrder(-2);
    return Object().Add<Trigger>(ColliderShape::Sphere(radius));
}

void FieldPowerUp::Begin() {
    // Counts one use per object, however often it begins again.
    if (!std::exchange(_used, true)) {
        AchievementsPort::Get().IncrementTemporaryData(AchievementKeys::UsePowerUp, 1);
    }
    _visual->SetActive(true);
    Tween::Scale(*_icon, 1, 0.35f).Eased(Ease::OutBack);
    Tween::LocalRotate(*_icon, {0, 0, 9}, 0.6f)
        .From(Vec3(0, 0, -9))
        .Eased(Ease::InOutSine)
        .Loops(FOREVER, Loop::Yoyo);
    // A restart must end the earlier countdown, or that one would hide the field too soon.
    _flicker.Stop();
    _flicker = StartRoutine(Flicker());
}

Routine FieldPowerUp::Flicker() {
    if (IsUpgradable()) {
        co_await DrainRing();
    } else {
        _circle->fill.amount = 1;
        co_await Seconds(FIXED_SECONDS);
        // Each round lasts 0.7 seconds, so the four add 2.8 to the 45 and the field hides after
        // about 47.8.
        for (int i = 0; i < FLICKERS; ++i) {
            _visual->SetActive(false);
            co_await Seconds(0.2f);
            _visual->SetActive(true);
            co_await Seconds(0.5f);
        }
    }
    Hide();
}

void FieldPowerUp::Hide() {
    Tween::KillAll(this);
    Tween::KillAll(*_icon);
    Object().SetActive(false);
}

FallingObject* FieldPowerUp::Affected(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    auto* fo = object.Tag() == Tags::FALLING_OBJECT ? object.GetInParents<FallingObject>() : nullptr;
    // The limit is inclusive: at size 3 a thing that requires 3 is affected and one that requires
    // 4 is not.
    return fo && fo->SizeRequired() <= _currentSize ? fo : nullptr;
}

} // namespace game
