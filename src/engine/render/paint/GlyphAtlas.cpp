/*
 * Turns letters and icons into distance fields and emoji into bitmaps, and packs them onto texture
 * pages. A request goes through a cache; on a miss the shape is fetched, given room on a shelf,
 * written to the page there and recorded with its place. Entries are never dropped, and std::map
 * does not move its elements, so the references handed out stay valid as long as the atlas.
 */
#include "engine/render/paint/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/paint/Figures.h"
#include "engine/text/Shaping.h"

namespace engine {
namespace {

constexpr float LETTER_TEXELS = 56;
constexpr float ICON_TEXELS = 112;
/// Emoji lie in cells of this grain with a clear margin, so that mipmaps do not mix neighbours.
constexpr int BITMAP_GRAIN = 16;

// Runs make only on a miss. Empty results are stored as well, so a glyph without a picture is not
// tried again.
template <class Cache, class Make>
const auto& Cached(Cache& cache, const typename Cache::key_type& key, Make make) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

Contour Mapped(Contour contour, float scale, Vec2 origin) {
    for (Vec2& point : contour) {
        point = point * scale + origin;
    }
    return contour;
}

Rect BoundsOf(const std::vector<Contour>& contours) {
    // Starts from a real point, so that (0, 0) is not drawn into the bounds by accident. The first
    // contour must therefore exist and have a point.
    Rect bounds{contours.front().front(), contours.front().front()};
    for (const Contour& contour : contours) {
        for (const Vec2& point : contour) {
            bounds = bounds.United({point, point});
        }
    }
    return bounds;
}

DistanceField TraceIcon(Figure figure, IVec2 size, Vec2 origin) {
    // Figures are two units wide, from -1 to 1, while ICON_TEXELS counts texels for a whole side.
    constexpr float SCALE = ICON_TEXELS / 2;
    DistanceField field(size);
    for (const FigurePart& part : PartsOf(figure)) {
        const Contour points = Mapped(part.points, SCALE, origin);
        const DistanceField traced = part.kind == FigurePart::Area
                                         ? DistanceField::OfArea(size, {&points, 1}, part.radius * SCALE)
                                         : DistanceField::OfStroke(size, points, part.radius * SCALE);
        // Parts are applied in list order, because a cut works on what has been united so far.
        part.cuts ? field.Cut(traced) : field.Unite(traced);
    }
    return field;
}

} // namespace

IVec2 GlyphAtlas::Shelves::Take(IVec2 size) {
    // An exact fit stays in the row. Otherwise the next row starts above the tallest piece of this
    // one, and its height begins again at 0.
    if (next.x + size.x > pageSize) {
        next = {0, next.y + std::exchange(rowHeight, 0)};
    }
    // Neither side of size may exceed pageSize, since a new page is not checked again.
    if (!page || next.y + size.y > pageSize) {
        page = Texture(IVec2(pageSize), format, filter);
        next = IVec2(0);
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, next + IVec2(size.x, 0));
}

template <class Trace>
GlyphAtlas::Field GlyphAtlas::StoreField(const Rect& bounds, float texelsPerUnit, Trace trace) {
    const float margin = DistanceField::REACH + 1;
    const IVec2 size(glm::ceil(bounds.Size() * texelsPerUnit + 2 * margin));
    // Puts the lower corner of the bounds at the margin: an icon starts at -0.5, so its middle
    // lies 56 texels beyond it.
    const Vec2 origin = margin - bounds.min * texelsPerUnit;
    // Must come before any use of the page, which Take may replace.
    const IVec2 corner = _fields.Take(size);
    _fields.page.Write(corner, size, trace(size, origin).Encode());
    return {_fields.page, bounds, Vec2(corner) + origin, texelsPerUnit};
}

GlyphAtlas::Bitmap GlyphAtlas::StoreBitmap(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) {
        return {};
    }
    // The cell is 1 to 16 texels larger than the bitmap each way, never equal: 128 becomes 144,
    // which leaves 8 on either side.
    const IVec2 cell = (bitmap.size / BITMAP_GRAIN + 1) * BITMAP_GRAIN;
    const IVec2 corner = _bitmaps.Take(cell) + (cell - bitmap.size) / 2;
    _bitmaps.page.Write(corner, bitmap.size, {&bitmap.pixels.front().x, bitmap.pixels.size() * 4});
    const Vec2 pageSize = _bitmaps.page.Size();
    return {_bitmaps.page, {Vec2(corner) / pageSize, Vec2(corner + bitmap.size) / pageSize}, bitmap.size};
}

const GlyphAtlas::Field& GlyphAtlas::Letter(GlyphId glyph) {
    return Cached(_letters, glyph, [&] {
        std::vector<Contour> contours = Fonts::Get().Outline(glyph);
        if (contours.empty()) {
            return Field{};
        }
        return StoreField(BoundsOf(contours), LETTER_TEXELS, [&](IVec2 size, Vec2 origin) {
            for (Contour& contour : contours) {
                // The contours can be overwritten, because BoundsOf has already measured them in
                // font units.
                contour = Mapped(std::move(contour), LETTER_TEXELS, origin);
            }
            return DistanceField::OfArea(size, contours);
        });
    });
}

const GlyphAtlas::Field& GlyphAtlas::Icon(Figure figure) {
    return Cached(_icons, figure, [&] {
        return StoreField(Rect::Around(Vec2(0), Vec2(1)), ICON_TEXELS,
                          [&](IVec2 size, Vec2 origin) { return TraceIcon(figure, size, origin); });
    });
}

const GlyphAtlas::Bitmap& GlyphAtlas::EmojiBitmap(GlyphId glyph) {
    return Cached(_emoji, glyph, [&] { return StoreBitmap(Fonts::Get().Bitmap(glyph)); });
}

const GlyphAtlas::Bitmap& GlyphAtlas::EmojiBitmap(const std::string& text) {
    return Cached(_emojiByText, text, [&] {
        std::u32string codes;
        for (const StyledCharacter& character : ParseLiteral(text).characters) {
            codes += character.code;
        }
        const std::vector<ShapedGlyph> glyphs = Fonts::Get().Shape(Face::Emoji, codes);
        // Glyph 0 is the font's sign for a missing character.
        if (glyphs.empty() || glyphs.front().id.index == 0) {
            Log::Warning("The emoji font has no picture for \"{}\"", text);
            return Bitmap{};
        }
        // Only the first glyph counts. The entry is copied from the cache by glyph, so texts that
        // share a glyph share its pixels.
        return EmojiBitmap(glyphs.front().id);
    });
}

} // namespace engine
