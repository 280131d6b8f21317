#include "home/stage/HomeStage.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/components/GameMainCamera.h"
#include "ui_toolkit/animators/LoadingRotation.h"

namespace game {

using namespace engine;

namespace {

constexpr float CAMERA_DISTANCE = 70;
constexpr float CAMERA_PITCH = 38;
/// The camera swings this far to either side, and back, in twice this time.
constexpr float SWAY_DEGREES = 14;
constexpr float SWAY_SECONDS = 9;
/// World units across the 540 of a canvas, at the hole.
constexpr float STAGE_WIDTH = 33.5f;
/// How far the diorama reaches above and below the hole, in canvas units, with the sway's widest turn.
constexpr float STAGE_TOP = 290;
constexpr float STAGE_BOTTOM = 185;
constexpr float CLEARANCE = 8;

/// Left alone, the home's quickest motion, the rim of the swaying diorama, moves about a pixel a frame at
/// this rate in a window of 540 x 960.
constexpr int IDLE_FRAME_RATE = 30;

constexpr float SKY_DISTANCE = 200;
constexpr Color ZENITH = Color::Hex(0x2D9BF5);
constexpr Color HAZE = Color::Hex(0xBDF1FF);

struct Cloud {
    /// As the camera sees it, from its own position.
    Vec3 position;
    float scale;
    /// Sideways, there and back.
    float drift;
};

/// Well behind the hole, whose darkness would take whatever passed under it.
constexpr std::array<Cloud, 6> CLOUDS{{{{-32, 27, 160}, 2.2f, 4},
                                       {{33, 19, 165}, 1.8f, -5},
                                       {{-33, -38, 160}, 2.6f, -3},
                                       {{34, -52, 160}, 3.2f, 4},
                                       {{-22, -68, 165}, 3.8f, 5},
                                       {{20, 76, 170}, 2.4f, -4}}};

void AddSky(SceneObject& camera) {
    const Shape gradient{.color = ZENITH, .bottomColor = HAZE};
    auto& sky = camera.AddChild<SpriteRenderer>("Sky", gradient, Vec2(400, 240));
    sky.Object().SetLocalPosition(FORWARD * SKY_DISTANCE);
    sky.SetBackdrop(true);
    SceneObject& sun = camera.CreateChild("Sun");
    sun.SetLocalPosition(FORWARD * (SKY_DISTANCE - 2));
    sun.Add<SpriteRenderer>(Sprite::Icon(Figure::Sunburst, WHITE.WithAlpha(0.5f)), Vec2(180), Facing::Upright)
        .SetBackdrop(true);
    // A turn in two minutes, clockwise.
    sun.Add<LoadingRotation>(Vec3{0, 0, -3});
}

void AddClouds(SceneObject& camera) {
    SceneObject& clouds = camera.CreateChild("Clouds");
    for (const auto& [position, scale, drift] : CLOUDS) {
        SceneObject& cloud =
            clouds.AddChild<ModelRenderer>("Cloud", "home_cloud", Material{.castsShadow = false}).Object();
        cloud.SetLocalPosition(position);

        cloud.SetLocalScale({scale, scale, 0.1f});
        Tween::LocalMoveX(cloud, drift, 6 + 2 * scale)
            .Relative()
            .Eased(Ease::InOutSine)
            .Loops(FOREVER, Loop::Yoyo);
    }
}

} // namespace

void HomeStage::Build() {
    Instance = this;
    Object().Add<Environment>(Atmosphere{.horizon = HAZE});
    SceneObject& rig = Object().CreateChild("CameraRig");
    AddCamera(rig);
    AddSky(_camera->Object());
    AddClouds(_camera->Object());
    rig.SetLocalRotation(FromYaw(-SWAY_DEGREES));
    Sway();
}

SceneObject& HomeStage::Rig() {
    return *_camera->Object().Parent();
}

void HomeStage::Sway() {
    _sway = Tween::LocalRotate(Rig(), UP * SWAY_DEGREES, SWAY_SECONDS)
                .Eased(Ease::InOutSine)
                .Loops(FOREVER, Loop::Yoyo);
}

void HomeStage::HoldStill(bool still) {
    if (std::exchange(_still, still) == still) {
        return;
    }
    _sway.Kill();
    // They keep to the sky behind the diorama only from the stage's own pose; elsewhere they would hang in
    // the ground's darkness.
    if (SceneObject* clouds = _camera->Object().FindChild("Clouds")) {
        clouds->SetActive(!still);
    }
    if (!still) {
        _sway = Tween::LocalRotate(Rig(), UP * -SWAY_DEGREES, SWAY_SECONDS / 2)
                    .Eased(Ease::InOutSine)
                    .OnComplete(this, [this] { Sway(); });
    }
}

void HomeStage::OnUpdate() {
    if (!_still) {
        FitToScreen();
    }
}

void HomeStage::OnEnable() {
    Screen::SetIdleFrameRate(IDLE_FRAME_RATE);
}

void HomeStage::OnDisable() {
    Screen::SetIdleFrameRate(0);
}

void HomeStage::AddCamera(SceneObject& rig) {
    _camera = rig.AddChild<Camera>("Camera");
    SceneObject& eye = _camera->Object();
    eye.SetLocalRotation(FromEuler({CAMERA_PITCH, 0, 0}));
    eye.SetLocalPosition(eye.LocalRotation() * FORWARD * -CAMERA_DISTANCE);
    eye.Add<GameMainCamera>(eye.CreateChild("ParticleSocket"));
    FitToScreen();
}

/// The stage keeps its size beside the widgets, whatever the screen's shape.
void HomeStage::FitToScreen() {
    const Vec2 reference = ui::Canvas::DEFAULT_REFERENCE_SIZE;
    const float canvasHeight = std::max(reference.y, reference.x / Screen::Aspect());
    // Shrunk about its top until its base clears what stands below it.
    const float top = canvasHeight / 2 + _lift + STAGE_TOP;
    const float below =
        _clearOf
            ? _clearOf->ScreenArea().max.y / static_cast<float>(Screen::Height()) * canvasHeight + CLEARANCE
            : 0;
    const float scale = std::clamp((top - below) / (STAGE_TOP + STAGE_BOTTOM), 0.5f, 1.0f);
    const float halfHeight = STAGE_WIDTH / reference.x * canvasHeight / 2 / scale;
    _camera->lens.fieldOfView = 2 * glm::degrees(std::atan(halfHeight / CAMERA_DISTANCE));
    _camera->lens.shift.y = (top - STAGE_TOP * scale - canvasHeight / 2) / canvasHeight;
}

} // namespace game
