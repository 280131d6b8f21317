#include "match/core/camera/CameraManager.h"

#include "foundation/components/GameMainCamera.h"
#include "match/core/camera/CameraSmoothFollow.h"
#include "match/core/camera/TransparencyManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float GRAYSCALE_SECONDS = 0.3f;

} // namespace

void CameraManager::Build() {
    _camera = Object().Add<Camera>();
    _smoothFollow = Object().Add<CameraSmoothFollow>();
    _smoothFollow->distance = START_DISTANCE;
    _smoothFollow->height = START_HEIGHT;
    Object().SetPosition({0, START_HEIGHT, -START_DISTANCE});
    Object().LookAt(Vec3(0));
    // After the follow, so that it looks from where the camera is in this frame.
    Object().Add<TransparencyManager>();
    Object().Add<GameMainCamera>(Object().CreateChild("ParticleSocket"));
}

SceneObject* CameraManager::Target() const {
    return _smoothFollow->target.Get();
}

void CameraManager::SetTarget(SceneObject& target) {
    _smoothFollow->target = target;
}

void CameraManager::SetDistance(float distance, float height) {
    _smoothFollow->SetDistance(distance);
    _smoothFollow->SetHeight(height);
}

void CameraManager::ToggleGrayscale(bool grey) {
    _grayscaleTween.Kill();
    _camera->greyscale = grey ? 0 : 1;
    _grayscaleTween = Tween::Value(this, _camera->greyscale, grey ? 1.0f : 0.0f, GRAYSCALE_SECONDS,
                                   [this](float amount) { _camera->greyscale = amount; });
}

} // namespace game
