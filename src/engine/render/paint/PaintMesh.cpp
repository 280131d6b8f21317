/*
 * Cuts polygons to the clip and the fill on the CPU and collects them as triangles in batches.
 * Calls must come in order: BeginItem sets the transform, the cuts and the extras, BeginRun picks
 * a batch for some bounds, and AddPolygon appends to that batch. Polygons may follow only a
 * BeginRun that returned true, and must lie inside its bounds, since overlaps are judged by those
 * bounds alone.
 */
#include "engine/render/paint/PaintMesh.h"

namespace engine {
namespace {

bool TouchesRoundedCorner(const Clip& clip, const Rect& area) {
    // A corner is touched only by an area that leaves the straight part both sideways and up or
    // down. In a clip of 100 by 100 with radius 10, an area across the full width at heights 40 to
    // 60 touches none.
    const float radius = std::min({clip.radius, clip.rect.Width() / 2, clip.rect.Height() / 2});
    const Rect straight = clip.rect.Grown(-radius);
    return radius > 0 && (area.min.x < straight.min.x || area.max.x > straight.max.x) &&
           (area.min.y < straight.min.y || area.max.y > straight.max.y);
}

PaintMesh::Corner Between(const PaintMesh::Corner& a, const PaintMesh::Corner& b, float t) {
    return {Lerp(a.at, b.at, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

} // namespace

PackedColor Pack(Color color) {
    // The half makes the cut to whole numbers round to the nearest: 0.5 becomes 128, and 1 becomes
    // 255.5 and so 255.
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

void PaintMesh::BeginItem(const Brush& brush, const Rect& rect, const Fill& fill) {
    _toClipSpace = _projection * brush.transform;
    _rect = rect;
    _clip = brush.clip;
    // A shine at or beyond either end counts as none, which keeps the item on the plain shader.
    _extras = {.shine = brush.effects.shine > 0 && brush.effects.shine < 1 ? brush.effects.shine : 0,
               .additive = brush.effects.additive};

    // Measures how far a small step from the middle goes on screen. If 10 units cover 20 pixels
    // one way and 5 the other, the shorter wins and a pixel is 2 units. The lower limit keeps the
    // result finite for an item seen edge-on.
    const float step = std::max(rect.Width(), rect.Height()) / 16;
    const Vec2 middle = ToPixels(rect.Center());
    const float shortest = std::min(glm::distance(ToPixels(rect.Center() + Vec2(step, 0)), middle),
                                    glm::distance(ToPixels(rect.Center() + Vec2(0, step)), middle));
    _pixelSize = step / std::max(shortest, 0.01f);

    _cuts.clear();
    if (_clip) {
        CutAtClip(brush.transform, _clip->rect);
    }
    if (fill.amount < 1) {
        CutAtFill(fill);
    }
}

void PaintMesh::CutAtClip(const Mat4& transform, const Rect& clip) {
    for (const int axis : {0, 1}) {
        // The clip's coordinate as a function of the item's (x, y, 1). For an item moved by 30 and
        // a clip from 50, the first cut is (1, 0, -20), which keeps x from 20 up.
        const Vec3 coordinate(transform[0][axis], transform[1][axis], transform[3][axis]);
        _cuts.push_back(coordinate - Vec3(0, 0, clip.min[axis]));
        _cuts.push_back(Vec3(0, 0, clip.max[axis]) - coordinate);
    }
}

void PaintMesh::CutAtFill(const Fill& fill) {
    // A sector is no single straight cut, so it is left to the shader.
    if (fill.method == FillMethod::Radial) {
        _extras.radialFill = fill;
        return;
    }
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // For a width of 0 to 200 and an amount of 0.25 the cut is (-1, 0, 50), which keeps x up to
    // 50. Reversed, it is (1, 0, -150) and keeps x from 150.
    Vec3 cut(0, 0, _rect.At(Vec2(fill.reversed ? 1 - fill.amount : fill.amount))[axis]);
    cut[axis] = -1;
    _cuts.push_back(fill.reversed ? -cut : cut);
}

Vec2 PaintMesh::ToPixels(Vec2 point) const {
    const Vec4 projected = _toClipSpace * Vec4(point, 0, 1);
    // What lies behind the eye lands far out on its own side, which is where its visible part leads.
    return (Vec2(projected) / std::max(projected.w, 1e-4f) + 1.0f) / 2.0f * _pixels;
}

Rect PaintMesh::VisibleArea(const Rect& bounds) const {
    Rect area{ToPixels(bounds.min), ToPixels(bounds.min)};
    for (const Vec2& corner : bounds.Corners()) {
        const Vec2 pixel = ToPixels(corner);
        area = area.United({pixel, pixel});
    }
    return area.Intersection(_clip ? _clip->rect : area).Intersection({Vec2(0), _pixels});
}

bool PaintMesh::BeginRun(Shading shading, const Texture& texture, const Rect& bounds) {
    const Rect area = VisibleArea(bounds);
    if (area.IsEmpty()) {
        return false;
    }
    // The straight sides are already cut into the polygons, so the shader is needed only at a
    // rounded corner.
    _extras.roundedClip = _clip && TouchesRoundedCorner(*_clip, area) ? _clip : std::nullopt;
    _current = BatchFor({shading, texture, _extras}, area);
    _batches[_current].areas.push_back(area);
    return true;
}

std::size_t PaintMesh::BatchFor(PaintBatch wanted, const Rect& area) {
    // Searches from the newest batch back. The kind is compared before the overlap, because
    // joining a batch that it overlaps still draws it on top. Past a different batch that it
    // overlaps it must not go, or it would end up beneath.
    for (std::size_t i = _batches.size(); i-- > 0;) {
        const PaintBatch& batch = _batches[i];
        if (batch.shading == wanted.shading && batch.texture == wanted.texture &&
            batch.extras == wanted.extras) {
            return i;
        }
        if (std::ranges::any_of(batch.areas, [&](const Rect& taken) { return taken.Overlaps(area); })) {
            break;
        }
    }
    _batches.push_back(std::move(wanted));
    return _batches.size() - 1;
}

void PaintMesh::ApplyCut(Vec3 cut) {
    std::swap(_polygon, _uncut);
    _polygon.clear();
    for (std::size_t i = 0; i < _uncut.size(); ++i) {
        const Corner& next = _uncut[(i + 1) % _uncut.size()];
        const float here = glm::dot(cut, Vec3(_uncut[i].at, 1));
        const float there = glm::dot(cut, Vec3(next.at, 1));
        if (here >= 0) {
            _polygon.push_back(_uncut[i]);
        }
        if ((here >= 0) != (there >= 0)) {
            // The signs differ here, so the divisor is not zero: 3 and -1 cross at 0.75 of the
            // way.
            _polygon.push_back(Between(_uncut[i], next, here / (here - there)));
        }
    }
}

void PaintMesh::AddPolygon(std::initializer_list<Corner> corners, const PaintSurface& surface) {
    _polygon = corners;
    for (const Vec3& cut : _cuts) {
        ApplyCut(cut);
    }
    const auto vertex = [&](const Corner& corner) {
        const Vec2 place = (corner.at - _rect.Center()) / _rect.Size() * 2.0f;
        return PaintVertex{_toClipSpace * Vec4(corner.at, 0, 1), corner.uv, place, Pack(corner.color),
                           surface};
    };
    std::vector<PaintVertex>& triangles = _batches[_current].triangles;
    // A fan from the first corner, which is why the polygon must be convex. With fewer than three
    // corners left, nothing is added.
    for (std::size_t i = 2; i < _polygon.size(); ++i) {
        triangles.insert(triangles.end(),
                         {vertex(_polygon[0]), vertex(_polygon[i - 1]), vertex(_polygon[i])});
    }
}

} // namespace engine
