#include "liveops/chest_room/ChestRoomKey.h"

#include "engine/core/Time.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

/// The model is 1.6 long: four fifths of the way across the opening at the first level, a share that it keeps
/// up to level 8. Then it stays as it is, and is a third of the way across at the last level.
constexpr float START_SCALE = 1;
constexpr CollectibleSizing SIZING{.scaleWithPlayer = true, .maxSize = 8};
/// Much smaller than the look, so that growing does not push its neighbours about.
constexpr Vec3 BODY_SIZE{0.3f, 0.2f, 0.3f};
/// High enough to be seen over the stalls, benches and cars around it.
constexpr float HOVER_HEIGHT = 1.6f;
constexpr float PAD_RADIUS = 0.9f;
constexpr Color GOLD{1, 0.776f, 0.16f, 1};

} // namespace

ChestRoomKey::ChestRoomKey() : CollectibleView(SIZING) {}

void ChestRoomKey::Build() {
    SceneObject& object = Object();
    object.SetLocalScale(START_SCALE);
    MakePickupBody(TAG, BODY_SIZE).RegisterFallingStateListener(*this);
    _model = object.AddChild<ModelRenderer>(MODEL, MODEL, Material{.castsShadow = false}).Object();
    AddGroundEffect();
}

void ChestRoomKey::AddGroundEffect() {
    const ParticleEffect glints{.rate = 10,
                                .local = true,
                                .radius = {0.5f, 0.8f},
                                .spread = {0, 0},
                                .speed = {0.9f, 2},
                                .lifetime = {0.9f, 1.3f},
                                .spin = {-180, 180},
                                .shape = ParticleShape::Star,
                                .size = {0.16f, 0.28f},
                                .colors = {GOLD, WHITE}};
    _groundEffect = PowerUpLook::AddPad(Object(), PAD_RADIUS, 2, GOLD, glints);
}

void ChestRoomKey::OnUpdate() {
    const float now = Time::Now();
    _model->SetLocalPosition(UP * (HOVER_HEIGHT + 0.1f * std::sin(2.5f * now)));
    // It sways instead of spinning, so that it is never seen edge on.
    _model->SetRotation(PowerUpLook::TowardsCamera() * FromYaw(28 * std::sin(1.7f * now)) *
                        FromEuler({0, 0, 8 * std::sin(2.5f * now)}));
}

void ChestRoomKey::OnFallingStateChanged(bool falling) {
    _groundEffect->SetActive(!falling);
}

void ChestRoomKey::OnEatenInternal() {
    // Whoever swallowed it, it is the player's; with three held the service refuses it, and the mission still
    // counts it.
    ChestroomPort::Get().CollectKey(true, 1);
    DailyMissionsPort::Get().Report(DailyMissionKey::EatKeys);
}

} // namespace game
