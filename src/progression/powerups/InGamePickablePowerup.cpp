/*
 * Builds a power-up lying on the map, lets it grow with the hole and hands it over once swallowed.
 * The root object carries the body, the collider and the falling behaviour, while everything
 * visible hangs under a separate look, so that the look can be shrunk or rebuilt without touching
 * the physics. After the start it is driven by signals: the hole's size sets the scale, and being
 * eaten ends the growth, grants the power-up and reports it as collected.
 */
#include "progression/powerups/InGamePickablePowerup.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/MapManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/powerups/PowerUpLook.h"
#include "match/core/powerups/PowerUpManager.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {

using namespace engine;

namespace {

constexpr float MAX_SIZE = 15;
constexpr float SIZE_MULTIPLIER = 0.5f;
/// Much smaller than the look, so that growing does not topple the neighbours.
constexpr Vec3 BODY_SIZE{0.3f, 0.2f, 0.3f};
constexpr float PAD_RADIUS = 0.75f;
constexpr float HOVER_HEIGHT = 1;
constexpr float MODEL_SIZE = 1.15f;

bool IsEnhanced() {
    return Configs().upgradablePowerupsConfig.EnhanceVisibility;
}

float StartSize() {
    return IsEnhanced() ? 1.25f : 1.5f;
}

} // namespace

// Starts from the enabled upgradable power-ups and strikes out those that do not fit, so the list
// can come back empty. It asks the running match for its mode and therefore needs the game manager
// to exist.
std::vector<PowerUpType> InGamePickablePowerup::Candidates() {
    std::vector<PowerUpType> types = UpgradablePowerupsController::EnabledPowerups();
    if (Configs().rebornBoostersConfig.Version > 1) {
        std::erase(types, PowerUpType::Bigger);
    }
    if (!BaseGameManager::Instance->IsTimeBasedMode()) {
        std::erase(types, PowerUpType::MoreTime);
    }
    return types;
}

void InGamePickablePowerup::Build() {
    SceneObject& object = Object();
    object.SetLocalScale(StartSize());
    object.SetLayer(MatchLayers::OnGround());
    object.SetTag(Tags::FALLING_OBJECT);
    object.Add<RigidBody>(RigidBodyDef{.startsAtRest = true, .turnFreedom = Vec3(0)});
    // The box is raised by half its height, 0.1, so that its underside lies at the object's
    // origin.
    object.Add<Collider>(ColliderShape::Box(BODY_SIZE, UP * (BODY_SIZE.y / 2)));
    // As a pooled object it is switched off once eaten, even in a mode where things grow back.
    object.Add<FallingObject>(FallingObjectData{.points = 0, .onlyForPlayer = true, .pooledObject = true})
        .RegisterFallingStateListener(*this);
    BuildLook();
}

// Sets the look, the model and the ground effect together, as each rebuild replaces all three.
void InGamePickablePowerup::BuildLook() {
    _look = Object().CreateChild("Look");
    _model = PowerUpLook::AddModel(*_look, _powerUpType);
    _model->SetLocalScale(MODEL_SIZE);
    if (FeatureManager::Config().ShowFSOnPowerupPickup) {
        auto& badge = _look->AddChild<SpriteRenderer>("Video", theme::VideoIcon(), Vec2(0.5f));
        badge.offset = {0.55f, 1};
        badge.SetOnTop(true);
    }
    AddGroundEffect();
}

void InGamePickablePowerup::AddGroundEffect() {
    const Color color = PowerUpLook::ColorOf(_powerUpType);
    _groundEffect = _look->CreateChild("Ground");
    SpriteRenderer& pad = PowerUpLook::AddRing(*_groundEffect, PAD_RADIUS, 0, color);
    pad.sprite =
        Shape{.radius = FULLY_ROUND, .color = color.WithAlpha(0.6f), .outline = 7, .outlineColor = WHITE};
    PowerUpLook::AddWaves(*_groundEffect, PAD_RADIUS, IsEnhanced() ? 2 : 1.3f, 1.8f,
                          Lerp(color, WHITE, 0.4f));
    const ParticleEffect twinkles{.rate = IsEnhanced() ? 16.0f : 8.0f,
                                  .local = true,
                                  .radius = {0.45f, 0.7f},
                                  .spread = {0, 0},
                                  .speed = {0.9f, IsEnhanced() ? 3 : 1.6f},
                                  .lifetime = {0.9f, 1.3f},
                                  .spin = {-180, 180},
                                  .shape = ParticleShape::Star,
                                  .size = {0.16f, 0.28f},
                                  .colors = {color, WHITE}};
    _groundEffect->AddChild<ParticleEmitter>("Twinkles", twinkles);
}

void InGamePickablePowerup::OnStart() {
    Object().Get<FallingObject>()->Behaviour()->Eaten.Connect(this, &InGamePickablePowerup::OnPackEaten);
    BaseGameManager::Instance->CurrentHole()->SizeChanged.Connect(this,
                                                                  &InGamePickablePowerup::OnSizeChanged);
}

void InGamePickablePowerup::OnUpdate() {
    const float now = Time::Now();
    // Bobs between 0.92 and 1.08 above the origin, about once in 2.1 seconds. The height is local,
    // so it grows with the pickup.
    _model->SetLocalPosition(UP * (HOVER_HEIGHT + 0.08f * std::sin(3 * now)));
    // It sways instead of spinning, so that a flat one is never seen edge on.
    _model->SetRotation(PowerUpLook::TowardsCamera() * FromYaw(180 + 32 * std::sin(2 * now)));
}

// The ground effect comes back if the fall ends without the pickup being eaten.
void InGamePickablePowerup::OnFallingStateChanged(bool falling) {
    _groundEffect->SetActive(!falling);
}

void InGamePickablePowerup::OnSizeChanged(float size) {
    // A new size may come while the last one second growth still runs. Stopping that one first
    // keeps two tweens from pulling at the same scale.
    Tween::KillAll(Object());
    // Half the hole's size, within limits: size 10 gives 5, anything from 30 up stays at 15, and a
    // small hole leaves the starting scale, which is 1.5 up to size 3, or 1.25 up to size 2.5 when
    // enhanced.
    Tween::Scale(Object(), std::clamp(SIZE_MULTIPLIER * size, StartSize(), MAX_SIZE), 1).Eased(Ease::OutBack);
}

void InGamePickablePowerup::OnPackEaten(Hole& /*hole*/) {
    _isEaten = true;
    // Disconnected before the grant, so that no later change of the hole's size makes a swallowed
    // pickup grow again.
    BaseGameManager::Instance->CurrentHole()->SizeChanged.Disconnect(this);
    Tween::KillAll(Object());
    // Only the look shrinks. The root keeps its scale, and with it the collider's size.
    Tween::Scale(*_look, 0, 0.25f);
    PowerUpManager::Grant(_powerUpType);
    UpgradablePowerupsController::PowerupCollected(_powerUpType, MapManager::Instance->CurrentMap().id);
}

void InGamePickablePowerup::DebugChangePowerup(int index) {
    // Clamped before the cast, so 0 or a negative index gives the type numbered 1, and too large a
    // one gives MoreTime.
    _powerUpType = static_cast<PowerUpType>(std::clamp(index, 1, static_cast<int>(PowerUpType::MoreTime)));
    // The old look goes with its model, badge and ground effect. The body and the signal
    // connections sit on the root and stay.
    _look->Destroy();
    BuildLook();
}

} // namespace game
