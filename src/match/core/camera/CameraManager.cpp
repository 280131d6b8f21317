#include "match/core/camera/CameraManager.h"

#include "engine/core/Vectors.h"
#include "foundation/components/GameMainCamera.h"
#include "match/core/camera/CameraSmoothFollow.h"
#include "match/core/camera/TransparencyManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float GRAYSCALE_SECONDS = 0.3f;

/// Keeps the camera's particle socket upright on the ground ahead of it, a little past the target, and grows
/// it as the camera rises: what hangs there, a map's weather, is sized for the camera's first height.
class GroundSocket : public Component {
public:
    explicit GroundSocket(SceneObject& socket) : _socket(socket) {}

private:
    void OnCreate() override { Place(); }
    void OnLateUpdate() override { Place(); }

    void Place() {
        const Vec3 eye = Object().Position();
        _socket->SetPose(WithY(eye + Object().Forward() * eye.y * 1.4f, 0), Quat(1, 0, 0, 0));
        _socket->SetLocalScale(std::max(eye.y / CameraManager::START_HEIGHT, 1.0f));
    }

    Ref<SceneObject> _socket;
};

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
    // After the follow too.
    SceneObject& socket = Object().CreateChild("ParticleSocket");
    Object().Add<GroundSocket>(socket);
    Object().Add<GameMainCamera>(socket);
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
