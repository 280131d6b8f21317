#pragma once

#include "engine/core/Color.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = FORWARD;
};

/// Looks along its object's forward axis at every loaded scene, lit by the Environment of its own.
class Camera final : public Roster<Camera> {
public:
    explicit Camera(Lens initialLens = {}) : lens(initialLens) {}

    /// The running camera of the lowest order that draws to the screen, if there is one.
    static Camera* Main();

    Lens lens;
    LayerMask layers = ALL_LAYERS;
    /// Lower orders are drawn first. Cameras with a target come before all others.
    int order = 0;
    /// From 0, full colour, to 1.
    float greyscale = 0;
    /// Replaces the environment's sky. With CLEAR, whatever lies behind the picture shows.
    std::optional<Color> background;
    /// A Texture::Target to draw into instead of the screen.
    Texture target;

    View CurrentView() const;
    /// (0, 0) is the bottom left of the picture and (1, 1) its top right; z is the distance along the line of
    /// sight, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels from the bottom left.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

private:
    IVec2 PictureSize() const;
};

} // namespace engine
