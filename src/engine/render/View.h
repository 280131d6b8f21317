#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

struct Sphere {
    Vec3 center{0};
    float radius = 0;

    static Sphere Around(const Bounds& bounds) { return {bounds.Center(), glm::length(bounds.Size()) / 2}; }
};

struct Lens {
    /// From the bottom of the picture to its top.
    float fieldOfView = 60;
    /// Above 0 there is no perspective, and this is half the height of what is seen.
    float orthographicSize = 0;
    /// Ground layers 0.01 apart stay apart up to 400 units away as long as this is 1 or more.
    float nearPlane = 1;
    float farPlane = 1000;
    /// Moves what lies straight ahead away from the middle, in shares of the picture's size.
    Vec2 shift{0};
};

/// What is seen from one pose through one lens.
struct View {
    View(Vec3 eye, Quat rotation, const Lens& lens, IVec2 pixels);

    bool Sees(const Sphere& sphere) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// How many world units one pixel covers at that point.
    float PixelSizeAt(Vec3 point) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    IVec2 size;
    bool orthographic;
    /// From the world to clip space.
    Mat4 viewProjection;

private:
    float _pixelSize;
    std::array<Vec4, 6> _planes;
};

} // namespace engine
