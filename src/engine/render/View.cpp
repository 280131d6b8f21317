/*
 * Turns a pose and a lens into a view matrix, six clipping planes and a pixel size. The
 * constructor derives them once, so changing a public member such as position later does not
 * update the planes. The projection and the pixel size share HalfHeight and therefore agree.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Half the height of the picture: one unit away, or anywhere without perspective.
float HalfHeight(const Lens& lens) {
    return lens.orthographicSize > 0 ? lens.orthographicSize : std::tan(glm::radians(lens.fieldOfView) / 2);
}

Mat4 Projection(const Lens& lens, float aspect) {
    const float half = HalfHeight(lens);
    const Mat4 centered =
        lens.orthographicSize > 0
            ? glm::ortho(-half * aspect, half * aspect, -half, half, lens.nearPlane, lens.farPlane)
            : glm::perspective(glm::radians(lens.fieldOfView), aspect, lens.nearPlane, lens.farPlane);
    // Clip space is 2 wide, hence the doubling: a shift of 0.25 moves the middle by 0.5, a quarter
    // of the picture. Applied after the projection, it is the same at every depth.
    return glm::translate(Mat4(1), Vec3(lens.shift * 2.0f, 0)) * centered;
}

} // namespace

// The size is raised to at least 1 before the aspect and pixel size divide by it, which relies on
// the order in which the members are declared.
View::View(Vec3 eye, Quat rotation, const Lens& lens, IVec2 pixels)
    : position(eye), right(rotation * RIGHT), up(rotation * UP), forward(rotation * FORWARD),
      size(glm::max(pixels, 1)), orthographic(lens.orthographicSize > 0),
      viewProjection(Projection(lens, static_cast<float>(size.x) / size.y) *
                     glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye)),
      _pixelSize(2 * HalfHeight(lens) / size.y) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Each plane is the w row plus or minus the x, y or z row; i = 3 gives w - y, the top
        // edge. Normalizing makes its result a distance that Sees can compare with a radius.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        _planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(const Sphere& sphere) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        // Errs towards seeing: a sphere just outside a corner can still pass all six tests.
        return glm::dot(Vec3(plane), sphere.center) + plane.w >= -sphere.radius;
    });
}

float View::PixelSizeAt(Vec3 point) const {
    // With a field of view of 60 and 1000 rows, a pixel covers about 0.00115 units at depth 1 and
    // 0.115 at depth 100. Points behind the eye give 0.
    return orthographic ? _pixelSize : _pixelSize * std::max(DepthOf(point), 0.0f);
}

} // namespace engine
