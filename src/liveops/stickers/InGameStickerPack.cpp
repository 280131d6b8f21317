#include "liveops/stickers/InGameStickerPack.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "foundation/modes/MapManager.h"
#include "liveops/stickers/StickerCollectionInGameUI.h"
#include "liveops/stickers/StickerPackPickableAnimation.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

/// Much smaller than the look, so that growing does not push its neighbours about.
constexpr Vec3 BODY_SIZE{0.1f, 0.07f, 0.1f};
/// Above its pad, in its own units: at the smallest scale, over the benches and cars around it.
constexpr float HOVER_HEIGHT = 0.55f;
constexpr float PAD_RADIUS = 0.3f;
constexpr Color FOIL = Color::Hex(0xFF3D9A);
constexpr Color CRIMP = Color::Hex(0xFFD23F);
/// Swallowed, it goes down to here, out of every camera's sight, in a second.
constexpr float SUNK_HEIGHT = -20;
constexpr float SINK_SECONDS = 1;
constexpr float FOLLOW_SECONDS = 1;

} // namespace

bool InGameStickerPack::CanBeInitialized() {
    return BaseGameManager::Instance && BaseGameManager::Instance->CurrentHole();
}

float InGameStickerPack::ScaleFor(float holeSize) const {
    const float scale = holeSize * _sizeMultiplier;
    return scale < MIN_SCALE ? MIN_SCALE : std::min(scale, _maxSize);
}

void InGameStickerPack::Build() {
    SceneObject& object = Object();
    object.SetLocalScale(MIN_SCALE);
    object.SetLayer(MatchLayers::OnGround());
    object.SetTag(Tags::FALLING_OBJECT);
    object.Add<RigidBody>(RigidBodyDef{.startsAtRest = true, .turnFreedom = Vec3(0)});
    object.Add<Collider>(ColliderShape::Box(BODY_SIZE, UP * (BODY_SIZE.y / 2)));
    // Pooled, it is switched off once eaten, so a battle royale does not bring it back.
    object
        .Add<FallingObject>(
            FallingObjectData{.points = 0, .objectTags = {TAG}, .onlyForPlayer = false, .pooledObject = true})
        .RegisterFallingStateListener(*this);
    SceneObject& model =
        object.AddChild<ModelRenderer>(MODEL, MODEL, Material{.castsShadow = false}).Object();
    model.SetLocalPosition(UP * HOVER_HEIGHT);
    model.Add<StickerPackPickableAnimation>();
    AddGroundEffect();
}

void InGameStickerPack::AddGroundEffect() {
    _groundEffect = Object().CreateChild("Ground");
    SpriteRenderer& pad = PowerUpLook::AddRing(*_groundEffect, PAD_RADIUS, 0, FOIL);
    pad.sprite =
        Shape{.radius = FULLY_ROUND, .color = FOIL.WithAlpha(0.55f), .outline = 7, .outlineColor = WHITE};
    PowerUpLook::AddWaves(*_groundEffect, PAD_RADIUS, 2, 1.8f, Lerp(FOIL, WHITE, 0.4f));
    const ParticleEffect glints{.rate = 12,
                                .local = true,
                                .radius = {0.15f, 0.3f},
                                .spread = {0, 0},
                                .speed = {0.3f, 0.7f},
                                .lifetime = {0.9f, 1.3f},
                                .spin = {-180, 180},
                                .shape = ParticleShape::Star,
                                .size = {0.05f, 0.09f},
                                .colors = {CRIMP, WHITE, FOIL}};
    _groundEffect->AddChild<ParticleEmitter>("Glints", glints);
}

void InGameStickerPack::OnStart() {
    if (CanBeInitialized()) {
        Initialize();
    } else {
        StartRoutine(WaitUntilCanBeInitialized([this] { Initialize(); }));
    }
}

void InGameStickerPack::OnDestroy() {
    // The subscriptions go with this component; a tween of its object would not.
    _scaleTween.Kill();
}

void InGameStickerPack::OnFallingStateChanged(bool falling) {
    _groundEffect->SetActive(!falling);
}

void InGameStickerPack::Initialize() {
    const FallingObject* thing = Object().Get<FallingObject>();
    _fallingObject = thing ? thing->Behaviour() : nullptr;
    _rigidbody = Object().Get<RigidBody>();
    if (_fallingObject) {
        _fallingObject->Eaten.Connect(this, &InGameStickerPack::OnPackEaten);
    }
    BaseGameManager::Instance->CurrentHole()->SizeChanged.Connect(this, &InGameStickerPack::OnSizeChanged);
}

Routine InGameStickerPack::WaitUntilCanBeInitialized(std::function<void()> callback) {
    co_await Until(&InGameStickerPack::CanBeInitialized);
    callback();
}

void InGameStickerPack::OnSizeChanged(float size) {
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(Object(), ScaleFor(size), FOLLOW_SECONDS).Eased(Ease::OutBack);
}

void InGameStickerPack::OnPackEaten(Hole& /*hole*/) {
    // Whoever swallowed it, it is the player's; a thing put back on the map is worth something only once.
    if (std::exchange(_isEaten, true)) {
        return;
    }
    if (StickerCollectionInGameUI::Instance) {
        StickerCollectionInGameUI::Instance->Show();
    }
    StickersPort::Get().CollectStickersPack(MapManager::Instance ? MapManager::Instance->CurrentMap().id
                                                                 : "");
    _scaleTween.Kill();
    const Vec3 at = Object().Position();
    Tween::Move(Object(), {at.x, SUNK_HEIGHT, at.z}, SINK_SECONDS);
}

} // namespace game
