#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

/// Has the canvas on its object keep its reference height on a tablet, and its width on anything else.
class MainMenuV2CanvasSizeFitter : public engine::Component {
private:
    void OnCreate() override;
    void Fit();
};

/// Gives the canvas on its object the match `fit` on a tablet and 0 on a phone; other shapes leave it alone.
class TabletMatchFitter : public engine::Component {
public:
    explicit TabletMatchFitter(float fit = 1) : _fit(fit) {}

private:
    void OnCreate() override;
    void Fit();

    float _fit;
};

/// Widens the view of orthographic cameras on a very tall screen.
class IPhoneXScript : public engine::Component {
public:
    explicit IPhoneXScript(std::vector<engine::Ref<engine::Camera>> camerasToResize)
        : _camerasToResize(std::move(camerasToResize)) {}

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::Camera>> _camerasToResize;
};

/// Puts its widget over a point of the scene, once, a frame after it starts.
class SocketHook : public engine::ui::Widget {
public:
    explicit SocketHook(engine::SceneObject& socket) : _socket(socket) {}

private:
    void OnStart() override { StartRoutine(Hook()); }
    engine::Routine Hook();

    engine::Ref<engine::SceneObject> _socket;
};

} // namespace game
