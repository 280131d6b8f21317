#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Service.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// In the order in which they are asked for a character.
enum class Face : std::uint8_t { Latin, Cjk, Emoji };

struct GlyphId {
    Face face = Face::Latin;
    std::uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in font sizes.
struct ShapedGlyph {
    GlyphId id;
    /// The first character that it stands for.
    std::size_t character = 0;
    float advance = 0;
    Vec2 shift{0};
};

/// A closed polygon.
using Contour = std::vector<Vec2>;

/// Premultiplied RGBA, top row first.
struct GlyphBitmap {
    IVec2 size{0};
    std::vector<glm::u8vec4> pixels;
};

/// The installed fonts that text is set in, each opened on first use. One that is missing is reported once
/// and then has no characters.
class Fonts : public Service<Fonts> {
public:
    /// Fontconfig patterns, by Face.
    using Patterns = std::array<std::string, 3>;

    explicit Fonts(Patterns patterns = {"Quicksand:bold", "WenQuanYi Micro Hei", "Noto Color Emoji"});
    ~Fonts();

    bool Has(Face face, char32_t code);
    std::vector<ShapedGlyph> Shape(Face face, std::u32string_view text);
    /// In font sizes from the pen; filled by the non-zero rule.
    std::vector<Contour> Outline(GlyphId glyph);
    /// Of an emoji; empty when it has none.
    GlyphBitmap Bitmap(GlyphId glyph);
    /// Around the outline, in font sizes from the pen; empty for a glyph with none, such as a space.
    Rect InkBox(GlyphId glyph);

private:
    struct Library;
    struct Font;

    Font* Open(Face face);

    Patterns _patterns;
    std::unique_ptr<Library> _library;
    std::array<std::unique_ptr<Font>, 3> _fonts;
    std::map<GlyphId, Rect> _inkBoxes;
};

} // namespace engine
