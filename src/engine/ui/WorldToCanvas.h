#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

/// Where a point of the scene appears, in the canvas's units from its middle.
inline Vec2 WorldToCanvas(const Canvas& canvas, Vec3 point, Ref<Camera> camera = Camera::Main()) {
    return (Vec2(camera->WorldToViewport(point)) - CENTER) * canvas.GetRect().Size();
}

} // namespace engine::ui
