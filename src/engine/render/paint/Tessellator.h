#pragma once

#include "engine/render/paint/GlyphAtlas.h"
#include "engine/render/paint/PaintMesh.h"
#include "engine/text/SetText.h"

namespace engine {

/// Turns one item of a DrawList into polygons.
class Tessellator {
public:
    static void Add(const DrawList::Item& item, GlyphAtlas& atlas, PaintMesh& mesh);

private:
    /// A colour that changes from one height to another and stays the same beyond them.
    struct Gradient {
        Color At(float y) const { return Lerp(bottomColor, topColor, InverseLerp(bottom, top, y)); }

        Color topColor;
        Color bottomColor = topColor;
        float top = 0;
        float bottom = 0;
    };
    /// One layer of a letter or an icon: its shadow, its outline or itself. Lengths are in its own units.
    struct Coat {
        float grow = 0;
        /// Leaves out what lies deeper than this growth, so that it does not show through a fading figure.
        std::optional<float> hollow;
        float softness = 0;
    };
    enum class TextLayer { Shadow, Outline, Face };

    Tessellator(const Brush& brush, GlyphAtlas& atlas, PaintMesh& mesh)
        : _brush(brush), _atlas(atlas), _mesh(mesh) {}

    /// With the brush's tint and effects, premultiplied.
    Color Ink(Color color) const;
    Gradient InkOf(const Shape& shape, const Rect& rect) const;

    void AddSprite(const Sprite& sprite, const Rect& rect, const Fill& fill = {});
    void AddShape(const Shape& shape, const Rect& rect);
    void AddBox(const Shape& shape, const Rect& rect);
    void AddBoxLayer(const Shape& shape, const Rect& rect, std::optional<Rect> hidden);
    /// The part of a box that is all one plain fill, or all empty for a ring.
    Rect InteriorOf(const Shape& shape, const Rect& rect) const;
    PaintSurface SurfaceOf(const Shape& shape, const Rect& rect) const;
    void AddSunburst(Color color, const Rect& rect);
    void AddIcon(const Shape& shape, const Rect& rect);
    void AddField(const GlyphAtlas::Field& field, Vec2 origin, float unit, const Coat& coat,
                  const Gradient& gradient);

    void AddEmoji(const GlyphAtlas::Bitmap& bitmap, const Rect& rect);
    void AddPicture(const Picture& picture, Vec2 nativeSize, const Rect& rect);
    void AddImage(const Rect& rect, const Rect& region, float blur = 0);
    void AddQuad(const Rect& rect, const Rect& uv, const Gradient& gradient,
                 const PaintSurface& surface = {});

    void AddText(const TextLayout& layout, Vec2 origin);
    void AddLetters(const TextLayout& layout, Vec2 origin, TextLayer layer);
    void AddLetter(const SetText::Letter& letter, const GlyphAtlas::Field& field, const TextStyle& style,
                   Vec2 origin, TextLayer layer);

    const Brush& _brush;
    GlyphAtlas& _atlas;
    PaintMesh& _mesh;
};

} // namespace engine
