/*
 * Adapts canvases and cameras to the shape of the screen and places a widget over a point of the
 * scene. The two canvas fitters run on creation and again on each resize, while the camera zoom
 * and the widget's placement happen once.
 */
#include "foundation/screen/ScreenFitters.h"

#include "engine/platform/Screen.h"
#include "foundation/screen/AspectRatioUtility.h"

namespace game {

using namespace engine;

namespace {

constexpr float TALL_ASPECT = 0.5f;
constexpr float TALL_ZOOM_OUT = 1.214f;

void SetCanvasMatch(const SceneObject& object, float match) {
    Ref(object.Get<ui::Canvas>())->SetMatch(match);
}

} // namespace

void MainMenuV2CanvasSizeFitter::OnCreate() {
    Screen::Get().Resized.Connect(this, &MainMenuV2CanvasSizeFitter::Fit);
    Fit();
}

void MainMenuV2CanvasSizeFitter::Fit() {
    SetCanvasMatch(Object(), AspectRatioUtility::IsTablet() ? 1 : 0);
}

void TabletMatchFitter::OnCreate() {
    Screen::Get().Resized.Connect(this, &TabletMatchFitter::Fit);
    Fit();
}

void TabletMatchFitter::Fit() {
    using enum AspectRatio;
    const AspectRatio aspect = AspectRatioUtility::Current();
    if (AspectRatioUtility::IsTablet(aspect)) {
        SetCanvasMatch(Object(), _fit);
    } else if (aspect == noveSedicesimi || aspect == ultrawideP || aspect == iPhoneXP) {
        // Other shapes match neither branch, so after a resize to one of them the canvas keeps the
        // match it last had.
        SetCanvasMatch(Object(), 0);
    }
}

void IPhoneXScript::OnStart() {
    if (Screen::Aspect() < TALL_ASPECT) {
        for (const auto& camera : _camerasToResize) {
            // Scales the size in place, so it must run once per camera: 5 becomes 6.07, and a
            // second pass would make it 7.37.
            camera->lens.orthographicSize *= TALL_ZOOM_OUT;
        }
    }
}

Routine SocketHook::Hook() {
    co_await NextFrame();
    // Looked up after the wait, since the camera or the socket may be gone by then; the widget
    // then stays where it was.
    if (const Camera* camera = Camera::Main(); camera && _socket) {
        GetRect().SetScreenPosition(camera->WorldToScreen(_socket->Position()));
    }
}

} // namespace game
