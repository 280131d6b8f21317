#include "liveops/belly/CameraRig.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/rank/HomeLevel.h"
#include "home/stage/HomeHole.h"
#include "home/stage/HomeStage.h"
#include "home/tutorials/HoleBellyFTUEController.h"
#include "home/tutorials/OneTimeTutorial.h"
#include "liveops/belly/BellyParticles.h"
#include "liveops/belly/BellyUI.h"
#include "liveops/belly/HoleBelly.h"

namespace game {

using namespace engine;

namespace {

/// The way down keeps over the mouth, so that the camera never passes through the ground.
constexpr Vec3 OVER_MOUTH{0, 11, -3.6f};
constexpr Vec3 AT_MOUTH{0, 2.6f, -0.7f};
/// Wider inside, where the pile is near.
constexpr float INSIDE_FIELD_OF_VIEW = 64;
constexpr float BACK_DELAY = 0.2f;
/// Beyond the camera's near plane, which would cut the ground away around it.
constexpr float CLEAR_OF_MOUTH = 1.5f;
/// Of the way back, the share spent climbing out of the throat.
constexpr float CLIMB_SHARE = 0.4f;

bool Improved() {
    return Configs().holeBellyImprovementsConfig.HoleBellySmallImprovementsActive;
}

float TierShare() {
    return 1.0f / static_cast<float>(BellyUI::TIERS);
}

HomeStage& Stage() {
    return *HomeStage::Instance;
}

} // namespace

bool CameraRig::IsReplaced() {
    return Configs().holeBellyV2Config.isEnabled || Configs().startPowerupConfig.IsEnabled;
}

bool CameraRig::IsAvailable() {
    return !IsReplaced() && FeatureManager::Config().Belly.IsEnabled() &&
           OptimizationHelper::HasPlayed(Configs().generalConfig.BellyFirstTimeAppearance);
}

float CameraRig::BellyFillLevel() {
    if (!FeatureManager::Config().HoleBellyNewRequirements.IsEnabled()) {
        return Preferences::GetFloat(FILL_LEVEL_KEY);
    }
    const float games =
        std::clamp(static_cast<float>(ServiceLocator::GetGameCount()) / FULL_GAMES, 0.0f, 1.0f);
    const float score =
        std::clamp(static_cast<float>(PlayerData::Instance().scoreInBelly) / FULL_SCORE, 0.0f, 1.0f);
    return games + (score - games) * SCORE_SHARE;
}

void CameraRig::SetBellyFillLevel(float level) {
    Preferences::SetFloat(FILL_LEVEL_KEY, level);
}

bool CameraRig::WantsTutorial() {
    return tutorialDue && IsAvailable() && !HoleBellyFTUEController::HasBeenShown();
}

void CameraRig::Build() {
    Instance = this;
    tutorialDue = false;
}

void CameraRig::OnCreate() {
    if (Improved()) {
        animationSpeed = 1;
    }
}

int CameraRig::StartOrder() const {
    return HomeManager::START_ORDER + 1;
}

void CameraRig::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &CameraRig::OnGameStateChanged);
}

void CameraRig::OnDisable() {
    GameStateController::Instance()->OnGameStateChange.Disconnect(this);
}

/// Another screen that hands the home back while the camera is down there takes the camera home too.
void CameraRig::OnGameStateChanged() {
    if (!idlePosition && !_returning && GameStateController::Instance()->CurrentState() == GameState::Home) {
        BellyUI::Instance->Leave();
    }
}

void CameraRig::OnStart() {
    if (IsReplaced()) {
        return;
    }
    const float stored = static_cast<float>(PlayerData::Instance().scoreInBelly) /
                         static_cast<float>(std::max(scoreNeededForFullBelly, 1));
    SetBellyFillLevel(std::clamp(stored, 0.0f, 1.0f));
    if (!IsAvailable() || BellyFillLevel() <= TierShare()) {
        return;
    }
    if (BellyParticles::Instance) {
        BellyParticles::Instance->ShowParticles();
    }
    if (PlayerData::Instance().CurrentSessionPlayedGamesCount == 0) {
        return;
    }
    if (Improved() && !HoleBellyFTUEController::HasBeenShown()) {
        StartRoutine(OfferTutorial());
        return;
    }
    _flyInDue = true;
    StartRoutine(AwaitHomeInFront());
}

bool CameraRig::IsClearToFly() const {
    // The classic home's rank bar may end in a rank-up, which holds no game state of its own.
    const bool filling = HomeLevel::Instance && HomeLevel::Instance->IsFilling();
    return idlePosition && IsHomeInFront() && !filling;
}

/// The home's arrival popups go first; the camera goes once the home has been in front for a moment.
Routine CameraRig::AwaitHomeInFront() {
    while (_flyInDue) {
        co_await Until([this] { return IsClearToFly(); });
        co_await Seconds(AUTO_FLY_DELAY);
        if (IsClearToFly()) {
            Animate(0);
        }
    }
}

/// As the fly-in would, the overlay waits until the home has been in front for a moment; then it is due,
/// and the rig asks it to show, since its own checks may all have come before. It keeps asking while another
/// tutorial holds the screen.
Routine CameraRig::OfferTutorial() {
    const Ref<HoleBellyFTUEController> tutorial = HoleBellyFTUEController::Instance;
    while (tutorial && !tutorial->IsShowing() && !HoleBellyFTUEController::HasBeenShown()) {
        co_await Until([this] { return IsClearToFly(); });
        co_await Seconds(AUTO_FLY_DELAY);
        if (IsClearToFly()) {
            tutorialDue = true;
            tutorial->CheckAndShow();
        }
    }
}

void CameraRig::Animate(float delay) {
    if (IsReplaced()) {
        return;
    }
    GameStateController::Instance()->SetCurrentState(GameState::HoleBelly);
    if (!IsAvailable() || !idlePosition || !HomeStage::Instance) {
        return;
    }
    idlePosition = false;
    _flyInDue = false;
    TakeCamera();
    SceneObject& rig = Stage().Rig();
    const float seconds = animationSpeed * 0.5f;
    Tween::Rotate(rig, FromEuler(animRot1), seconds).Delay(delay).Eased(Ease::InOutQuad);
    Tween::Path(rig, {OVER_MOUTH, AT_MOUTH, animPos1}, seconds)
        .Delay(delay)
        .Eased(Ease::InOutQuad)
        .OnComplete(this, [this] { SecondPartOfAnimation(); });
    FlyLens({.fieldOfView = INSIDE_FIELD_OF_VIEW,
             .nearPlane = _homeLens.nearPlane,
             .farPlane = _homeLens.farPlane},
            seconds, delay);
}

void CameraRig::SecondPartOfAnimation() {
    if (HomeManager::Instance) {
        HomeManager::Instance->DisplayHomeUI(false);
    }
    ShowSideColumns(false);
    hole->SetStateCylinder(false);
    // Ground lets through what lies under it, so the chamber only comes once the camera is in the mouth.
    bellyObjects->ShowChamber(true);
    SceneObject& rig = Stage().Rig();
    const float seconds = animationSpeed * (Improved() ? 0.25f : 0.5f);
    Tween::Rotate(rig, FromEuler(animRot2), seconds).Eased(Ease::OutQuad);
    Tween::Move(rig, animPos2, seconds).Eased(Ease::OutQuad);
    bellyObjects->Initialize();
    BellyUI::Instance->Show(BellyFillLevel());
}

void CameraRig::AnimateBack() {
    _returning = true;
    SceneObject& rig = Stage().Rig();
    Tween::KillAll(rig);
    FlyLens(_homeLens, animationSpeed, BACK_DELAY);
    // Called back before it was down, the camera turns round where it is.
    if (rig.Position().y >= hole->Object().Position().y) {
        FlyHome(animationSpeed, BACK_DELAY);
        return;
    }
    // Up the throat looking down, as on the way in, so that it faces neither the pile nor what stands by
    // the mouth; it turns to the home once it is over the mouth.
    const float climb = animationSpeed * CLIMB_SHARE;
    Tween::Rotate(rig, FromEuler(animRot1), climb).Delay(BACK_DELAY).Eased(Ease::InQuad);
    Tween::Path(rig, {animPos1, AT_MOUTH, OVER_MOUTH}, climb)
        .Delay(BACK_DELAY)
        .Eased(Ease::InQuad)
        .OnStep(this, [this] { CloseMouthBehind(); })
        .OnComplete(this, [this] { FlyHome(animationSpeed - animationSpeed * CLIMB_SHARE, 0); });
}

void CameraRig::FlyHome(float seconds, float delay) {
    SceneObject& rig = Stage().Rig();
    Tween::Rotate(rig, FromEuler(initialRot), seconds).Delay(delay).Eased(Ease::OutQuad);
    Tween::Move(rig, initialPos, seconds)
        .Delay(delay)
        .Eased(Ease::OutQuad)
        .OnStep(this, [this] { CloseMouthBehind(); })
        .OnComplete(this, [this] { SetCameraRigState(); });
}

/// The mouth closes over the chamber as the camera comes out of it: above the ground the chamber would show
/// through, and below it the ground would hide the way out.
void CameraRig::CloseMouthBehind() {
    const float height = Stage().Rig().Position().y;
    if (height > hole->Object().Position().y + CLEAR_OF_MOUTH && bellyObjects->IsChamberShown()) {
        ResetBelly();
    }
}

void CameraRig::ResetBelly() {
    hole->SetStateCylinder(true);
    bellyObjects->ShowChamber(false);
}

void CameraRig::SetCameraRigState() {
    if (bellyObjects->IsChamberShown()) {
        ResetBelly();
    }
    GiveCameraBack();
    idlePosition = true;
    _returning = false;
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    ShowSideColumns(true);
}

/// Not every tile of the columns leaves with the home's screen, and none belongs over the belly.
void CameraRig::ShowSideColumns(bool shown) {
    for (const Ref<SceneObject>& column : sideColumns) {
        column->SetActive(shown);
    }
}

/// The rig takes the camera's place, and the camera sits on it, so that one pose says where the eye is.
void CameraRig::TakeCamera() {
    HomeStage& stage = Stage();
    stage.HoldStill(true);
    SceneObject& rig = stage.Rig();
    SceneObject& eye = stage.GetCamera().Object();
    _homeLens = stage.GetCamera().lens;
    _cameraLocalPos = eye.LocalPosition();
    _cameraLocalRot = eye.LocalRotation();
    initialPos = _cameraLocalPos;
    initialRot = ToEuler(_cameraLocalRot);
    const Vec3 position = eye.Position();
    const Quat rotation = eye.Rotation();
    eye.SetLocalPosition(Vec3(0));
    eye.SetLocalRotation(NO_ROTATION);
    rig.SetLocalPosition(position);
    rig.SetLocalRotation(rotation);
}

/// Back as the stage had it, unturned, so that it eases into its sway from there.
void CameraRig::GiveCameraBack() {
    HomeStage& stage = Stage();
    SceneObject& rig = stage.Rig();
    SceneObject& eye = stage.GetCamera().Object();
    rig.SetLocalPosition(Vec3(0));
    rig.SetLocalRotation(NO_ROTATION);
    eye.SetLocalPosition(_cameraLocalPos);
    eye.SetLocalRotation(_cameraLocalRot);
    stage.GetCamera().lens = _homeLens;
    stage.HoldStill(false);
}

void CameraRig::FlyLens(const Lens& to, float seconds, float delay) {
    Camera& camera = Stage().GetCamera();
    Tween::To(
        this, [&camera] { return camera.lens.fieldOfView; },
        [&camera](float degrees) { camera.lens.fieldOfView = degrees; }, to.fieldOfView, seconds)
        .Delay(delay);
    Tween::To(
        this, [&camera] { return camera.lens.shift; }, [&camera](Vec2 shift) { camera.lens.shift = shift; },
        to.shift, seconds)
        .Delay(delay);
}

} // namespace game
