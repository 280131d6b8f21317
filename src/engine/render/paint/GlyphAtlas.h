#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/paint/DistanceField.h"
#include "engine/render/paint/Shape.h"

#include <map>
#include <string>

namespace engine {

/// The pixels of glyphs, icons and emoji, each made when it is first asked for. It needs no GL.
class GlyphAtlas {
public:
    static constexpr int FIELD_PAGE_SIZE = 2048;

    /// A distance field on a page; without a page there is nothing to draw.
    struct Field {
        Texture page;
        /// Of the figure itself, in its own units: font sizes from the pen, or sides of an icon from its
        /// middle.
        Rect bounds;
        /// Where (0, 0) of those units lies on the page, in texels.
        Vec2 origin{0};
        float texelsPerUnit = 1;
    };
    struct Bitmap {
        Texture page;
        /// In texture coordinates.
        Rect region;
        Vec2 size{0};
    };

    const Field& Letter(GlyphId glyph);
    const Field& Icon(Figure figure);
    const Bitmap& EmojiBitmap(GlyphId glyph);
    /// A text that is no emoji is reported once and has no page.
    const Bitmap& EmojiBitmap(const std::string& text);

private:
    /// Hands out room row by row, and starts a new page when one is full.
    struct Shelves {
        IVec2 Take(IVec2 size);

        int pageSize;
        PixelFormat format;
        Texture::Filter filter;
        Texture page;
        IVec2 next{0};
        int rowHeight = 0;
    };

    template <class Trace>
    Field StoreField(const Rect& bounds, float texelsPerUnit, Trace trace);
    Bitmap StoreBitmap(const GlyphBitmap& bitmap);

    Shelves _fields{FIELD_PAGE_SIZE, PixelFormat::Half, Texture::Filter::Linear};
    /// Small, because each new emoji has its whole page's mipmaps made again.
    Shelves _bitmaps{1024, PixelFormat::Rgba, Texture::Filter::Mipmapped};
    std::map<GlyphId, Field> _letters;
    std::map<Figure, Field> _icons;
    std::map<GlyphId, Bitmap> _emoji;
    std::map<std::string, Bitmap> _emojiByText;
};

} // namespace engine
