#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

/// The model is 1.5 tall and 0.7 wide: three quarters of the way across the opening at the first level.
constexpr float START_SCALE = 1;
constexpr int ICON_PIXELS = 128;
/// Much smaller than the look, so that growing does not push its neighbours about.
constexpr Vec3 BODY_SIZE{0.3f, 0.2f, 0.3f};
/// Over the gifts, benches and snowmen around it; the model's middle is 0.7 up.
constexpr float HOVER_HEIGHT = 0.9f;
constexpr float PAD_RADIUS = 0.8f;
constexpr Color CANE_RED = Color::Hex(0xEE1C36);
/// Degrees each way, and radians a second.
constexpr float SWAY = 40;
constexpr float SWAY_SPEED = 1.3f;

} // namespace

Sprite SeasonalEventCollectibleView::Icon() {
    return Sprite::FromTexture(ModelPicture::Of(MODEL, ICON_PIXELS));
}

void SeasonalEventCollectibleView::Build() {
    SceneObject& object = Object();
    object.SetLocalScale(START_SCALE);
    MakePickupBody(TAG, BODY_SIZE).RegisterFallingStateListener(*this);
    _model = object.AddChild<ModelRenderer>(MODEL, MODEL, Material{.castsShadow = false}).Object();
    _pad = object.CreateChild("Pad");
    SpriteRenderer& pad = PowerUpLook::AddRing(*_pad, PAD_RADIUS, 0, CANE_RED);
    pad.sprite =
        Shape{.radius = FULLY_ROUND, .color = CANE_RED.WithAlpha(0.5f), .outline = 8, .outlineColor = WHITE};
    _phase = Random::Range(0.0f, 10.0f);
}

void SeasonalEventCollectibleView::OnUpdate() {
    const float now = Time::Now() + _phase;
    _model->SetLocalPosition(UP * (HOVER_HEIGHT + 0.1f * std::sin(2.5f * now)));
    // It leans back to the camera and sways instead of spinning, so that it is never seen edge on.
    _model->SetRotation(PowerUpLook::TowardsCamera() * FromYaw(SWAY * std::sin(SWAY_SPEED * now)));
}

void SeasonalEventCollectibleView::OnFallingStateChanged(bool falling) {
    _pad->SetActive(!falling);
}

} // namespace game
