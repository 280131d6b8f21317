/*
 * Converts between world, viewport and pixel positions. Each conversion builds its View afresh
 * from the object's pose, the lens and the picture's size, so a change to any of them counts at
 * once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Strictly lower, so among equal orders the first in Running() wins.
        if (!camera->target && (!main || camera->order < main->order)) {
            main = camera;
        }
    }
    return main;
}

View Camera::CurrentView() const {
    return View(Object().Position(), Object().Rotation(), lens, PictureSize());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = CurrentView();
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    // Under perspective, w is 0 in the plane through the camera; such a point lands in the middle
    // instead of being divided by zero.
    const Vec2 centered = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {centered * 0.5f + 0.5f, view.DepthOf(point)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PictureSize(), 1);
}

Ray Camera::ViewportToRay(Vec2 point) const {
    const View view = CurrentView();
    const Vec3 ahead = view.position + view.forward;
    // Measured one unit ahead, so that the offset can be added to `forward` unscaled. Without a
    // shift, (0.5, 0.5) gives no offset.
    const Vec2 offset = (point - 0.5f - lens.shift) * Vec2(view.size) * view.PixelSizeAt(ahead);
    const Vec3 aside = view.right * offset.x + view.up * offset.y;
    return view.orthographic ? Ray{view.position + aside, view.forward}
                             : Ray{view.position, Normalized(view.forward + aside)};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    return ViewportToRay(pixel / Vec2(PictureSize()));
}

IVec2 Camera::PictureSize() const {
    return target ? target.Size() : Screen::Size();
}

} // namespace engine
