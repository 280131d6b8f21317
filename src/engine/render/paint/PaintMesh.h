#pragma once

#include "engine/render/Texture.h"
#include "engine/render/paint/DrawList.h"

#include <vector>

namespace engine {

/// Premultiplied.
using PackedColor = glm::u8vec4;

/// Which shader fills a triangle. They are kept apart because a software renderer pays for every branch.
enum class Shading { Flat, Box, Field, Image };

/// What is the same all over a polygon; PaintShaders.cpp says what each shading makes of it.
struct PaintSurface {
    Vec4 form{0};
    Vec4 radii{0};
    Vec2 edge{0};
    PackedColor secondColor{0};
    PackedColor thirdColor{0};
};

struct PaintVertex {
    /// In clip space.
    Vec4 position;
    Vec2 uv;
    /// -1..1 across the item's rectangle.
    Vec2 place;
    PackedColor color;
    PaintSurface surface;
};

/// The rare extras. Whatever has any takes a dearer shader and shares a draw only with its like.
struct PaintExtras {
    std::optional<Clip> roundedClip;
    std::optional<Fill> radialFill;
    float shine = 0;
    bool additive = false;

    bool operator==(const PaintExtras&) const = default;
};

/// One draw.
struct PaintBatch {
    Shading shading;
    Texture texture;
    PaintExtras extras;
    std::vector<PaintVertex> triangles;
    /// What it covers, in pixels.
    std::vector<Rect> areas;
};

/// Clips polygons and sorts them into as few draws as keep the picture the same: a polygon joins an earlier
/// draw of its kind when nothing in between overlaps it.
class PaintMesh {
public:
    struct Corner {
        Vec2 at;
        Vec2 uv;
        /// Premultiplied.
        Color color;
    };

    /// `projection` leads from the list's space to clip space, which is `pixels` large.
    PaintMesh(const Mat4& projection, Vec2 pixels) : _projection(projection), _pixels(pixels) {}

    /// Starts an item; its fill and its shine go by `rect`.
    void BeginItem(const Brush& brush, const Rect& rect, const Fill& fill = {});
    /// The longer side of a pixel, in the item's units.
    float PixelSize() const { return _pixelSize; }
    /// Starts polygons that lie inside `bounds`. False when none of them would show.
    bool BeginRun(Shading shading, const Texture& texture, const Rect& bounds);
    /// Whether anything inside `bounds` could show.
    bool Shows(const Rect& bounds) const { return !VisibleArea(bounds).IsEmpty(); }
    /// It must be convex.
    void AddPolygon(std::initializer_list<Corner> corners, const PaintSurface& surface = {});

    const std::vector<PaintBatch>& Batches() const { return _batches; }

private:
    Vec2 ToPixels(Vec2 point) const;
    Rect VisibleArea(const Rect& bounds) const;
    void CutAtClip(const Mat4& transform, const Rect& clip);
    void CutAtFill(const Fill& fill);
    void ApplyCut(Vec3 cut);
    std::size_t BatchFor(PaintBatch wanted, const Rect& area);

    Mat4 _projection;
    Vec2 _pixels;
    std::vector<PaintBatch> _batches;
    std::size_t _current = 0;

    Mat4 _toClipSpace{1};
    Rect _rect;
    float _pixelSize = 1;
    std::optional<Clip> _clip;
    PaintExtras _extras;
    /// A point (x, y) is kept where its dot product, as (x, y, 1), with each of these is not negative.
    std::vector<Vec3> _cuts;
    std::vector<Corner> _polygon;
    std::vector<Corner> _uncut;
};

PackedColor Pack(Color color);

} // namespace engine
