/*
 * Runs the part of a power-up's life that its kinds share: Build makes the visuals and switches
 * the object off, Initialize resets the icon, switches the object on and hands over to Begin. The
 * remaining helpers serve the derived kinds. AddDurationRing has to run before DrainRing, which
 * writes to the ring stored in _circle.
 */
#include "match/core/powerups/PowerUp.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/PowerUpsPort.h"
#include "match/core/powerups/PowerUpLook.h"
#include "match/core/powerups/PowerUpManager.h"

namespace game {

using namespace engine;

namespace {

/// Seen over the hole's far rim, below its name.
constexpr float ICON_HEIGHT = 1.4f;
constexpr float ICON_SIZE = 1.3f;
constexpr float POP_SECONDS = 0.55f;
constexpr float TWIRL_SECONDS = 2;
constexpr float RING_WIDTH = 0.17f;

} // namespace

void PowerUp::Build() {
    _hole = Object().GetInParents<Hole>();
    // Position, lean and size belong to the perch, which leaves the icon free to be scaled between
    // 0 and 1 and spun without losing its place.
    _visual = Object().CreateChild("Visual");
    _perch = _visual->CreateChild("Perch");
    _perch->SetLocalPosition(UP * ICON_HEIGHT);
    _perch->SetLocalRotation(PowerUpLook::TowardsCamera());
    _perch->SetLocalScale(ICON_SIZE);
    _icon = _perch->CreateChild("Icon");
    PowerUpLook::AddModel(*_icon, _type).Get<ModelRenderer>()->material.surface = Surface::OnTop;
    Object().SetActive(false);
}

void PowerUp::Initialize() {
    if (PowerUpManager::CurrentPowerUp != _type || !CanStart()) {
        return;
    }
    // A restart can come while the last run is still animating. Its tweens must go before the
    // reset, or they would overwrite the icon's scale and rotation.
    Tween::KillAll(this);
    Tween::KillAll(*_icon);
    _icon->SetLocalScale(0);
    _icon->SetLocalRotation(NO_ROTATION);
    Object().SetActive(true);
    Begin();
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::UsePowerUp, 1,
                                                   {{"powerup", std::string(POWER_UP_TYPES.NameOf(_type))}});
}

void PowerUp::SlideIconTo(float x, float maxStep) {
    _perch->SetLocalPosition(MoveTowards(_perch->LocalPosition(), {x, ICON_HEIGHT, 0}, maxStep));
}

bool PowerUp::IsUpgradable() {
    return PowerUpManager::IsUpgradeGateOpen() || HoleBellyPort::Get().IsV2Enabled();
}

int PowerUp::Stat() const {
    return PowerUpsPort::Get().CurrentStat(_type);
}

Color PowerUp::OwnColor() const {
    return PowerUpLook::ColorOf(_type);
}

void PowerUp::TwirlIcon() {
    Tween::Scale(*_icon, 1, POP_SECONDS).Eased(Ease::OutBack);
    Tween::LocalRotate(*_icon, {0, -1440, 0}, TWIRL_SECONDS).Relative().Eased(Ease::OutBack);
    ShakeIcon().Delay(POP_SECONDS);
}

Tween PowerUp::ShakeIcon() {
    return Tween::ShakeScale(*_icon, {0.8f, 0.3f, 0.3f}, 2, 5);
}

void PowerUp::AddDurationRing(float radius) {
    // Turns a width into a percentage of the diameter, 100 * width / (2 * radius), so the band
    // stays 0.17 wide at any radius: about 3.7 for a radius of 2.3.
    const float thickness = 50 * RING_WIDTH / radius;
    PowerUpLook::AddRing(*_visual, radius, thickness, WHITE.WithAlpha(0.35f)).SetOrder(-1);
    _circle = PowerUpLook::AddRing(*_visual, radius, thickness, OwnColor());
    _circle->fill = Fill{.method = FillMethod::Radial, .amount = 1};
}

Tween PowerUp::DrainRing() {
    _circle->fill.amount = 1;
    const auto show = [this](float share) { _circle->fill.amount = share; };
    // Linear, so the ring reads as a clock: with a Stat of 8 it is three quarters full after 2
    // seconds.
    return Tween::Value(this, 1.0f, 0.0f, static_cast<float>(Stat()), show).Eased(Ease::Linear);
}

} // namespace game
