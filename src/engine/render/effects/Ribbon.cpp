/*
 * Draws a line of points as a strip of quads, with width and colour blended from first point to
 * last. A trail is such a line that fills itself: each late update moves the newest point, at the
 * front, to the object and drops expired ones from the back. Its points and times must stay the
 * same length and in the same order.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/pass/Stage.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A trail's head is moved along until it is this far from the point behind it.
constexpr float TRAIL_STEP = 0.25f;

} // namespace

Sphere Ribbon::Extent() const {
    Sphere sphere = Sphere::Around(BoundsOf({&points, 1}));
    sphere.radius += std::max(style.startWidth, style.endWidth);
    return sphere;
}

void Ribbon::Draw(const View& view) {
    if (points.size() < 2) {
        return;
    }
    const std::size_t last = points.size() - 1;
    // One side of the strip at a point. The direction runs between both neighbours, or to the only
    // one at an end, so adjoining quads share their corners and leave no gap. With widths 0.2 and
    // 0.6, the middle of five points is 0.4 wide, 0.2 to each side.
    const auto edge = [&](std::size_t i, float side) {
        const float t = static_cast<float>(i) / last;
        const Vec3 along = points[std::min(i + 1, last)] - points[i ? i - 1 : 0];
        const Vec3 across = Normalized(glm::cross(along, style.flat ? UP : view.forward));
        return EffectVertex{points[i] + across * side * Lerp(style.startWidth, style.endWidth, t) / 2.0f,
                            {side, 0},
                            Lerp(style.startColor, style.endColor, t)};
    };
    std::vector<EffectVertex> corners;
    for (std::size_t i = 0; i < last; ++i) {
        corners.insert(corners.end(), {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
    }
    Stage::Get().DrawQuads(view, corners, style.soft ? ParticleShape::Glow : ParticleShape::Square,
                           style.additive);
}

void Ribbon::CopyTo(SceneObject& clone) const {
    Ribbon& copy = clone.Add<Ribbon>(style);
    copy.points = points;
    CopySwitchesTo(copy);
}

void Trail::Clear() {
    points.clear();
    _times.clear();
}

void Trail::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    // The points are public and may have been changed from outside; points without a time count as
    // new.
    _times.resize(points.size(), Time::Now());
    // The old head stays behind as a fixed point, and the new one is filled in just below.
    if (points.size() < 2 || glm::distance(points[0], points[1]) >= TRAIL_STEP) {
        points.emplace(points.begin());
        _times.emplace(_times.begin());
    }
    points.front() = Object().Position();
    _times.front() = Time::Now();
    // Times grow older toward the back, so the first one young enough ends the search. The head is
    // kept.
    while (points.size() > 1 && Time::Now() - _times.back() > seconds) {
        points.pop_back();
        _times.pop_back();
    }
}

void Trail::CopyTo(SceneObject& clone) const {
    CopySwitchesTo(clone.Add<Trail>(style, seconds));
}

} // namespace engine
