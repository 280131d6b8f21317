#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// On a canvas that survives scene loads. A copy that arrives with a later scene destroys its own object.
template <class Self>
class PersistentCanvas : public engine::Component {
public:
    static inline engine::Ref<Self> Instance;

    /// Hands the camera of its scene to the canvas, if there is one.
    class CameraAttacher : public engine::Component {
    public:
        explicit CameraAttacher(engine::Camera& camera) : _camera(camera) {}

    private:
        void OnCreate() override {
            if (Instance) {
                Instance->AttachUICamera(*_camera);
            }
        }

        engine::Ref<engine::Camera> _camera;
    };

    /// The camera by which its widgets find points of the scene; the canvas is drawn without one.
    engine::Camera* UICamera() const { return _uiCamera.Get(); }
    void AttachUICamera(engine::Camera& camera) { _uiCamera = camera; }

private:
    void OnCreate() override {
        if (Instance) {
            Object().Destroy();
            return;
        }
        Instance = static_cast<Self*>(this);
        Object().KeepAcrossScenes();
    }

    engine::Ref<engine::Camera> _uiCamera;
};

class DontDestroyCanvas final : public PersistentCanvas<DontDestroyCanvas> {};
class DontDestroyCanvasV3 final : public PersistentCanvas<DontDestroyCanvasV3> {};

using DontDestroyCanvasCameraAttacher = DontDestroyCanvas::CameraAttacher;
using DontDestroyCanvasCameraAttacherV2 = DontDestroyCanvasV3::CameraAttacher;

} // namespace game
