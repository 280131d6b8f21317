/*
 * Turns sprites and text into polygons of a PaintMesh. Add makes a short-lived tessellator around
 * the item's brush; AddSprite and AddText then open an item in the mesh, and the functions they
 * lead to open a run for a kind of shading before they add polygons, or add none when the run is
 * refused. Boxes are described to the shader by a PaintSurface, icons and letters come from
 * distance fields in the atlas, emoji and pictures are images. Layers are added from back to
 * front, so the order of the calls matters.
 */
#include "engine/render/paint/Tessellator.h"

namespace engine {
namespace {

constexpr int SUNBURST_RAYS = 12;
/// In pixels. A smaller interior is not worth polygons of its own.
constexpr float LARGE_INTERIOR = 96 * 96;
/// How far a rounded corner cuts into its rectangle along each axis, in radii.
constexpr float CORNER_INSET = 0.3f;
/// Darkens, and leans to the warm side so that yellow turns amber rather than olive.
constexpr Color LIP_SHADE{0.76f, 0.7f, 0.74f, 1};

// In the order top left, top right, bottom right, bottom left. A radius of FULLY_ROUND in a
// rectangle of 200 by 60 becomes 30, which makes the pill.
Vec4 RadiiOf(const Shape& shape, const Rect& rect) {
    const Corners& r = shape.radius;
    return glm::clamp(Vec4(r.topLeft, r.topRight, r.bottomRight, r.bottomLeft), 0.0f,
                      std::min(rect.Width(), rect.Height()) / 2);
}

// The shadow as a box of its own, for a rectangle that the caller has moved and grown by the
// spread. The radii grow by the spread to stay parallel to the shape's corners, and a little more
// with the blur. A ring's wall grows at its outer and its inner edge: a wall of 8 with a spread of
// 2 becomes 12.
Shape ShadowOf(const Shape& shape, const Rect& rect) {
    const Shadow& shadow = shape.shadow;
    const Vec4 r = RadiiOf(shape, rect) + shadow.spread + shadow.blur / 4;
    return {.radius = {r.x, r.y, r.z, r.w},
            .ring = shape.ring > 0 ? shape.ring + 2 * shadow.spread : 0,
            .color = shadow.color,
            .softness = shadow.blur + shape.softness};
}

/// The edges of the three slices along one axis; margins shrink together where they would meet.
std::array<float, 4> Slices(float from, float to, float before, float after) {
    // Margins of 60 and 60 on a length of 90 are scaled by 0.75 to 45 each, which leaves nothing
    // in the middle. The tiny minimum avoids a division by zero when there are no margins.
    const float scale = std::min(1.0f, (to - from) / std::max(before + after, 1e-6f));
    return {from, from + before * scale, to - after * scale, to};
}

} // namespace

void Tessellator::Add(const DrawList::Item& item, GlyphAtlas& atlas, PaintMesh& mesh) {
    Tessellator tessellator(item.brush, atlas, mesh);
    if (const auto* sprite = std::get_if<DrawList::SpriteItem>(&item.content)) {
        tessellator.AddSprite(sprite->sprite, sprite->rect, sprite->fill);
    } else {
        const auto& text = std::get<DrawList::TextItem>(item.content);
        tessellator.AddText(text.layout, text.origin);
    }
}

// Tints first, then mixes towards grey, then towards the overlay by the overlay's alpha. Mixing
// also changes the alpha, so it is reset to 1 and the tinted alpha is multiplied in last, which
// premultiplies the colour: opaque red under a tint alpha of 0.5 becomes 0.5, 0, 0, 0.5.
Color Tessellator::Ink(Color color) const {
    color = color * _brush.tint;
    // The weights add up to 1, so white and greys keep their brightness.
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const Color greyed = Lerp(color, Color{grey, grey, grey}, _brush.effects.greyscale);
    return Lerp(greyed, _brush.effects.overlay, _brush.effects.overlay.a).WithAlpha(1) * color.a;
}

// Both ends are premultiplied before they are mixed, so a fade to a transparent end does not take
// on that end's hidden colour.
Tessellator::Gradient Tessellator::InkOf(const Shape& shape, const Rect& rect) const {
    return {Ink(shape.color), Ink(shape.bottomColor.value_or(shape.color)), rect.max.y, rect.min.y};
}

void Tessellator::AddSprite(const Sprite& sprite, const Rect& rect, const Fill& fill) {
    _mesh.BeginItem(_brush, rect, fill);
    if (const auto* shape = sprite.As<Shape>()) {
        // A copy, since the sprite is const. The brush's softness is added to the shape's own
        // here, so the functions for boxes and icons have only one softness to deal with.
        Shape softened = *shape;
        softened.softness += _brush.effects.softness;
        AddShape(softened, rect);
    } else if (const auto* picture = sprite.As<Picture>()) {
        AddPicture(*picture, sprite.NativeSize(), rect);
    } else if (const auto* emoji = sprite.As<Emoji>(); emoji && _mesh.Shows(rect)) {
        // The rectangle is tested before this, so the atlas is not asked for an emoji that would
        // not show.
        AddEmoji(_atlas.EmojiBitmap(emoji->text), rect);
    }
}

// Boxes and sunbursts leave the test for visibility to BeginRun. An icon is tested before its
// field is taken from the atlas, with a margin of a whole width for its outline and shadow.
void Tessellator::AddShape(const Shape& shape, const Rect& rect) {
    if (shape.figure == Figure::Box) {
        AddBox(shape, rect);
    } else if (shape.figure == Figure::Sunburst) {
        AddSunburst(shape.color, rect);
    } else if (_mesh.Shows(rect.Grown(rect.Width()))) {
        AddIcon(shape, rect);
    }
}

void Tessellator::AddBox(const Shape& shape, const Rect& rect) {
    if (shape.shadow.color.a > 0) {
        const Gradient ink = InkOf(shape, rect);
        // Only a solid box whose final colours are opaque hides what is behind it. Its shadow may
        // then leave out the box's interior; behind a ring or a fading box the gap would show.
        const bool opaque = shape.ring <= 0 && ink.topColor.a >= 1 && ink.bottomColor.a >= 1;
        AddBoxLayer(ShadowOf(shape, rect), rect.Moved(shape.shadow.offset).Grown(shape.shadow.spread),
                    opaque ? std::optional(InteriorOf(shape, rect)) : std::nullopt);
    }
    AddBoxLayer(shape, rect, std::nullopt);
}

/// Only a frame around the edge needs the distance shader; the inside of a large box is a flat fill.
void Tessellator::AddBoxLayer(const Shape& shape, const Rect& rect, std::optional<Rect> hidden) {
    // Half of the fade lies outside the rectangle, and one more pixel leaves room for the smoothed
    // edge.
    const Rect outer = rect.Grown(shape.softness / 2 + _mesh.PixelSize());
    if (rect.IsEmpty() || !_mesh.BeginRun(Shading::Box, {}, outer)) {
        return;
    }
    const Gradient ink = InkOf(shape, rect);
    const PaintSurface surface = SurfaceOf(shape, rect);
    // For a shadow this is the part that the box covers, cut to the shadow's own area because the
    // offset may have moved it partly away.
    const Rect inner = hidden ? hidden->Intersection(outer) : InteriorOf(shape, rect);
    // One quad does for a small box, and then even the hidden part of a shadow is drawn. PixelSize
    // turns the limit into the list's units: at 0.5 units per pixel it is 9216 * 0.25 = 2304, an
    // area of 48 by 48. The shader gets positions relative to the box's centre as texture
    // coordinates.
    if (inner.IsEmpty() ||
        inner.Width() * inner.Height() < LARGE_INTERIOR * _mesh.PixelSize() * _mesh.PixelSize()) {
        AddQuad(outer, outer.Moved(-rect.Center()), ink, surface);
        return;
    }
    // Each corner takes the gradient's colour at its own height, so the frame and the flat middle
    // match where they meet.
    const auto corner = [&](Vec2 at) { return PaintMesh::Corner{at, at - rect.Center(), ink.At(at.y)}; };
    const std::array<Vec2, 4> out = outer.Corners();
    const std::array<Vec2, 4> in = inner.Corners();
    // Four quads join each outer side to the inner side that faces it. After corner 3, `next`
    // wraps round to 0 and closes the frame.
    for (int i = 0, next = 1; i < 4; next = (++i + 1) % 4) {
        _mesh.AddPolygon({corner(out[i]), corner(out[next]), corner(in[next]), corner(in[i])}, surface);
    }
    // The middle stays empty for a hidden part, a ring or a box without any colour.
    const bool filled = !hidden && shape.ring <= 0 && ink.topColor.a + ink.bottomColor.a > 0;
    if (filled && _mesh.BeginRun(Shading::Flat, {}, inner)) {
        AddQuad(inner, {}, ink);
    }
}

// The inset must clear the wall or outline, the fade and the round corners. On its diagonal a
// corner of radius r cuts in by about 0.293 r along each axis, just under CORNER_INSET. With a
// radius of 40, a pixel of 1 and nothing else, the margin is 1 and the inset 1 + 39 * 0.3 = 12.7.
Rect Tessellator::InteriorOf(const Shape& shape, const Rect& rect) const {
    const Vec4 radii = RadiiOf(shape, rect);
    const float margin = std::max(shape.ring, shape.outline) + shape.softness / 2 + _mesh.PixelSize();
    // Including the margin keeps `radius - margin` from going below 0, which would make the inset
    // smaller than the margin.
    const float radius = std::max({radii.x, radii.y, radii.z, radii.w, margin});
    Rect interior = rect.Grown(-(margin + (radius - margin) * CORNER_INSET));
    // The y axis points up, so this lifts the lower edge above the lip.
    interior.min.y += shape.lip;
    return interior;
}

PaintSurface Tessellator::SurfaceOf(const Shape& shape, const Rect& rect) const {
    // Pushed out of reach when absent, or its colour would fringe the smoothed edge.
    constexpr float NONE = -1e5f;
    const Color lipColor = shape.lipColor.value_or(shape.bottomColor.value_or(shape.color) * LIP_SHADE);
    // Without a ring the wall is 1e5 thick, which leaves no hole in the box.
    return {.form = {rect.Size() / 2.0f, shape.outline > 0 ? shape.outline : NONE, shape.lip},
            .radii = RadiiOf(shape, rect),
            .edge = {shape.ring > 0 ? shape.ring : -NONE, shape.softness},
            .secondColor = Pack(Ink(shape.outlineColor)),
            .thirdColor = Pack(Ink(lipColor))};
}

// Each ray is a polygon from the coloured hub to clear corners, so the fade comes from blending
// between the corners. Half the circle is covered: ray 0 spans -7.5 to 7.5 degrees and ray 1 is
// centred on 30. Angles start at the top and run clockwise.
void Tessellator::AddSunburst(Color color, const Rect& rect) {
    if (!_mesh.BeginRun(Shading::Flat, {}, rect)) {
        return;
    }
    const PaintMesh::Corner hub{rect.Center(), {}, Ink(color)};
    const auto faded = [&](float turns, Vec2 reach) {
        const float angle = 2 * PI * turns;
        return PaintMesh::Corner{hub.at + Vec2(std::sin(angle), std::cos(angle)) * reach, {}, CLEAR};
    };
    for (int ray = 0; ray < SUNBURST_RAYS; ++ray) {
        const float from = (ray - 0.25f) / SUNBURST_RAYS;
        const float to = (ray + 0.25f) / SUNBURST_RAYS;
        const Vec2 radius = rect.Size() / 2.0f;
        // Two clear corners, 1.5 pixels from the hub and a quarter turn to either side, make the
        // colour fade across the ray's long sides instead of ending in a jagged edge.
        const Vec2 feather(1.5f * _mesh.PixelSize());
        _mesh.AddPolygon({hub, faded(from - 0.25f, feather), faded(from, radius), faded(to, radius),
                          faded(to + 0.25f, feather)});
    }
}

// A field is measured in units of the icon's side, so lengths are divided by it: an outline of 4
// on a side of 64 becomes 0.0625.
void Tessellator::AddIcon(const Shape& shape, const Rect& rect) {
    const GlyphAtlas::Field& field = _atlas.Icon(shape.figure);
    const float side = std::min(rect.Width(), rect.Height());
    const float outline = shape.outline / side;
    const float softness = shape.softness / side;
    const Shadow& shadow = shape.shadow;
    // The sum of all that can stick out of the square, so that the area given to BeginRun does not
    // cut off a shadow or an outline.
    const float reach =
        shape.outline + shape.softness + shadow.spread + shadow.blur + glm::length(shadow.offset);
    if (!_mesh.BeginRun(Shading::Field, field.page, Rect::Around(rect.Center(), Vec2(side)).Grown(reach))) {
        return;
    }
    const Coat shadowCoat{outline + shadow.spread / side, std::nullopt, softness + shadow.blur / side};
    // A shadow without colour costs nothing, as AddField drops it.
    AddField(field, rect.Center() + shadow.offset, side, shadowCoat, {Ink(shadow.color)});
    if (outline > 0) {
        // Under an opaque face the outline is drawn whole, which leaves no seam between the two.
        // Once the face is translucent, the outline stops at the figure's edge.
        const auto hollow = Ink(shape.color).a < 1 ? std::optional(0.0f) : std::nullopt;
        AddField(field, rect.Center(), side, {outline, hollow, softness}, {Ink(shape.outlineColor)});
    }
    AddField(field, rect.Center(), side, {.softness = softness}, InkOf(shape, rect));
}

// Draws one coat of a field, with `origin` where the field's own origin goes and `unit` as the
// size of one field unit. Lengths in the coat are turned into texels, as the shader measures
// distance in the field.
void Tessellator::AddField(const GlyphAtlas::Field& field, Vec2 origin, float unit, const Coat& coat,
                           const Gradient& gradient) {
    if (gradient.topColor.a + gradient.bottomColor.a <= 0) {
        return;
    }
    const float texels = field.texelsPerUnit;
    // Growth stops one texel short of the distance the field covers, so a wider outline comes out
    // thinner.
    const float grow = std::min(coat.grow * texels, DistanceField::REACH - 1);
    // The quad must hold the growth, the outer half of the fade and one pixel for smoothing. At 64
    // texels per unit, a unit of 32 and a pixel of 1, that pixel takes 2 texels.
    const float reach = grow + (coat.softness / 2 + _mesh.PixelSize() / unit) * texels;
    const Rect area = field.bounds.Grown(std::min(reach, DistanceField::REACH) / texels);
    // A depth of 1000 texels stands for no hollow: nothing in the figure lies that deep.
    const float hollow = coat.hollow ? *coat.hollow * texels : -1e3f;
    // The same area gives the rectangle and the texture coordinates, so the two stay aligned
    // however much it grows. The last value of `form` is the widest fade around the grown edge
    // that the field still covers.
    AddQuad({origin + area.min * unit, origin + area.max * unit},
            {field.origin + area.min * texels, field.origin + area.max * texels}, gradient,
            {.form = {grow, hollow, coat.softness * texels, 2 * (DistanceField::REACH - grow)}});
}

void Tessellator::AddEmoji(const GlyphAtlas::Bitmap& bitmap, const Rect& rect) {
    if (!bitmap.page) {
        return;
    }
    // The font's pictures have a clear strip at each side, which may stick out.
    const float scale = std::min(rect.Width(), rect.Height()) / bitmap.size.y;
    const Rect fitted = Rect::Around(rect.Center(), bitmap.size * scale);
    if (_mesh.BeginRun(Shading::Image, bitmap.page, fitted)) {
        // The blur counts doublings: a softness of 6 at 2 units per bitmap pixel gives log2(1 + 3)
        // = 2, and no softness gives 0. Where screen pixels are the larger ones, they are the
        // measure.
        const float blur = std::log2(1 + _brush.effects.softness / std::max(_mesh.PixelSize(), scale));
        AddImage(fitted, bitmap.region, blur);
    }
}

// Cuts the picture into three by three slices, of which the corners keep their size and the others
// stretch.
void Tessellator::AddPicture(const Picture& picture, Vec2 nativeSize, const Rect& rect) {
    if (!picture.texture || !_mesh.BeginRun(Shading::Image, picture.texture, rect)) {
        return;
    }
    const Vec4 border = picture.border;
    // Turns margins from native units into texture coordinates: 20 of a native 100 is 0.2 of the
    // region.
    const Vec2 toRegion = picture.region.Size() / glm::max(nativeSize, 1e-6f);
    const auto x = Slices(rect.min.x, rect.max.x, border.x, border.z);
    const auto y = Slices(rect.min.y, rect.max.y, border.y, border.w);
    const auto u =
        Slices(picture.region.min.x, picture.region.max.x, border.x * toRegion.x, border.z * toRegion.x);
    // Texture coordinates run down from the top, so the top margin `w` comes first here, while it
    // comes last for `y`.
    const auto v =
        Slices(picture.region.min.y, picture.region.max.y, border.w * toRegion.y, border.y * toRegion.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the lowest and takes the last slice of `v`. AddQuad drops slices without
            // area, so a picture without a border ends up as one quad.
            AddImage({{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                     {{u[column], v[2 - row]}, {u[column + 1], v[3 - row]}});
        }
    }
}

void Tessellator::AddImage(const Rect& rect, const Rect& region, float blur) {
    // Turned upside down on purpose, to give the quad's lower corners the region's lower edge.
    // AddQuad checks only `rect` for being empty, not this one.
    const Rect topRowFirst{{region.min.x, region.max.y}, {region.max.x, region.min.y}};
    // Ink cannot be used, because the image's own colours are known only to the shader. The
    // vertices carry just the premultiplied tint, and the effects go along in the surface.
    AddQuad(rect, topRowFirst, {_brush.tint.WithAlpha(1) * _brush.tint.a},
            {.form = {_brush.effects.greyscale, blur, 0, 0}, .secondColor = Pack(_brush.effects.overlay)});
}

void Tessellator::AddQuad(const Rect& rect, const Rect& uv, const Gradient& gradient,
                          const PaintSurface& surface) {
    if (rect.IsEmpty()) {
        return;
    }
    // Corners lists the two lower corners first, which the colours below rely on.
    const std::array<Vec2, 4> at = rect.Corners();
    const std::array<Vec2, 4> uvs = uv.Corners();
    const Color bottom = gradient.At(rect.min.y);
    const Color top = gradient.At(rect.max.y);
    _mesh.AddPolygon(
        {{at[0], uvs[0], bottom}, {at[1], uvs[1], bottom}, {at[2], uvs[2], top}, {at[3], uvs[3], top}},
        surface);
}

/// All shadows, then all outlines, then all faces: so no letter's outline covers its neighbour.
void Tessellator::AddText(const TextLayout& layout, Vec2 origin) {
    const Rect bounds = layout.Bounds().Moved(origin);
    _mesh.BeginItem(_brush, bounds);
    // The margin of one font size is for outlines and shadows, which reach beyond the layout's
    // bounds.
    if (!_mesh.Shows(bounds.Grown(layout.FontSize()))) {
        return;
    }
    if (layout.Style().shadowColor.a > 0) {
        AddLetters(layout, origin, TextLayer::Shadow);
    }
    if (layout.Style().outline > 0) {
        AddLetters(layout, origin, TextLayer::Outline);
    }
    AddLetters(layout, origin, TextLayer::Face);

    // Pictures keep their own colours but fade with the letters.
    Brush faded = _brush;
    faded.tint.a *= layout.Style().color.a;
    // Keeps a reference to `faded`, so the transforms set in the loop below take effect, and
    // `faded` must outlive it.
    Tessellator pictures(faded, _atlas, _mesh);
    // Emoji go first, as they belong to the item opened above with the brush's own transform; each
    // sprite below opens an item of its own.
    for (const auto& emoji : layout.Glyphs().emoji) {
        pictures.AddEmoji(_atlas.EmojiBitmap(emoji.glyph), emoji.rect.Moved(origin));
    }
    for (const auto& [sprite, rect] : layout.Glyphs().sprites) {
        // Drawn at its native size and scaled, so that a shape's radius and outline follow the font size.
        const Vec2 scale = rect.Size() / sprite.NativeSize();
        // Scales, then moves the origin to the rectangle's lower left corner. A sprite of native
        // size 100 in a rectangle 2 wide is scaled by 0.02.
        faded.transform = _brush.transform * Mat4(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0),
                                                  Vec4(0, 0, 1, 0), Vec4(origin + rect.min, 0, 1));
        pictures.AddSprite(sprite, {Vec2(0), sprite.NativeSize()});
    }
}

void Tessellator::AddLetters(const TextLayout& layout, Vec2 origin, TextLayer layer) {
    const TextStyle& style = layout.Style();
    // Style lengths are fractions of the font size, which is multiplied in on the next line.
    const float reach = style.outline + glm::length(style.shadowOffset) + style.shadowSoftness;
    const Rect bounds = layout.Bounds().Moved(origin).Grown(reach * layout.FontSize());
    // Letters in a row from the same page share one run, and a new run begins only when the page
    // changes. This points into the atlas, so a field must stay in place while later letters are
    // looked up.
    const Texture* page = nullptr;
    for (const SetText::Letter& letter : layout.Glyphs().letters) {
        const GlyphAtlas::Field& field = _atlas.Letter(letter.glyph);
        if (field.page &&
            ((page && *page == field.page) || _mesh.BeginRun(Shading::Field, field.page, bounds))) {
            page = &field.page;
            AddLetter(letter, field, style, origin, layer);
        }
    }
}

void Tessellator::AddLetter(const SetText::Letter& letter, const GlyphAtlas::Field& field,
                            const TextStyle& style, Vec2 origin, TextLayer layer) {
    const Vec2 pen = origin + letter.pen;
    // The brush's softness is a length in the list's units, while a coat counts in letter sizes.
    const float softness = _brush.effects.softness / letter.size;
    const float outlined = letter.thickening + style.outline;
    const float opacity = style.color.a * _brush.tint.a;
    // With an opaque style and a tint alpha of 0.5, the shadow keeps 0.5 * 0.5 * 0.5 = 0.125 of
    // its alpha, while the face keeps 0.5.
    if (layer == TextLayer::Shadow) {
        // It fades faster than the letters, through which it would show.
        AddField(field, pen + style.shadowOffset * letter.size, letter.size,
                 {outlined, std::nullopt, softness + style.shadowSoftness},
                 {Ink(style.shadowColor) * (style.color.a * opacity * opacity)});
    } else if (layer == TextLayer::Outline) {
        // On a fading letter the outline starts where the thickened face ends.
        const auto hollow = opacity < 1 ? std::optional(letter.thickening) : std::nullopt;
        AddField(field, pen, letter.size, {outlined, hollow, softness},
                 {Ink(style.outlineColor) * style.color.a});
    } else {
        // A letter's own colour replaces the style's colour and its gradient, but still takes the
        // style's alpha.
        const Color top = letter.color ? *letter.color * WHITE.WithAlpha(style.color.a) : style.color;
        const Color bottom = letter.color || !style.bottomColor ? top : style.bottomColor->WithAlpha(top.a);
        // The gradient hangs on the pen, not on the glyph's shape, so letters of one size on a
        // line change colour at the same heights: at size 20 and a pen height of 100 it runs from
        // 117 down to 97.
        AddField(field, pen, letter.size, {.grow = letter.thickening, .softness = softness},
                 {Ink(top), Ink(bottom), pen.y + 0.85f * letter.size, pen.y - 0.15f * letter.size});
    }
}

} // namespace engine
