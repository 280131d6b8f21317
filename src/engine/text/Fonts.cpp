/*
 * Finds the installed fonts through Fontconfig and opens each font file twice: in HarfBuzz, which
 * turns characters into glyph numbers and positions, and in FreeType, which gives the outlines and
 * bitmaps of those glyphs. Each query takes its font from Open, which loads the libraries and the
 * font when first needed and gives null for a font that could not be loaded. Apart from bitmaps,
 * results are converted from the font's own units to font sizes. A FreeType face holds one loaded
 * glyph at a time and the shaping buffer is shared, so results are copied out before the next call
 * reuses them.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

// The release function is part of the type, so a handle stores nothing but its pointer. A
// unique_ptr skips its deleter when it is null, so Release is not called for a handle that was
// never filled.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// How far a flattened curve may stray, in font sizes.
constexpr float FLATNESS = 0.0007f;

struct FontFile {
    std::string path;
    int index = 0;
};

/// Lists rather than matches, because a match would answer with any font at all.
std::optional<FontFile> Locate(FcConfig* config, const std::string& name) {
    // The name is a pattern, not just a family: "Quicksand:bold" asks for that family and for
    // bold. FcFontList keeps only fonts that agree with all of it.
    const Handle<FcPattern, FcPatternDestroy> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Only the properties listed here are present in the patterns found; the null pointer ends the
    // argument list.
    const Handle<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), fields.get()));
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    // The path belongs to the found set, which is released on return, so it is copied into a
    // string here.
    FontFile file{reinterpret_cast<const char*>(path)};
    // A file may hold several fonts, and the index picks one. It stays 0 if the pattern has none.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

/// Turns FreeType's curves into polygons.
class Flattener {
public:
    explicit Flattener(float unit) : _unit(unit) {}

    std::vector<Contour> Flatten(FT_Outline& outline) {
        // FreeType calls these for a move, a line, a curve with one control point and a curve with
        // two, in that order. The two remaining fields, a shift and an offset, are zero, so
        // coordinates arrive unchanged.
        const FT_Outline_Funcs steps{MoveTo, Extend<>, Extend<const FT_Vector*>,
                                     Extend<const FT_Vector*, const FT_Vector*>};
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(_contours);
    }

private:
    // Starts a contour with its first point, which Extend relies on to find where its segment
    // begins. Returning 0 tells FreeType to carry on.
    static int MoveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self._contours.push_back({self.Scaled(to)});
        return 0;
    }

    // The number of control points decides the kind of segment. With the polygon's last point in
    // front and the target behind, AddCurve gets 2, 3 or 4 points.
    template <class... Controls>
    static int Extend(Controls... controls, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.AddCurve(std::array{self._contours.back().back(), self.Scaled(controls)..., self.Scaled(to)});
        return 0;
    }

    // With one control point, a curve cut into n equal steps strays at most bend / (4 n²) from its
    // chords, which is solved here for n. A bend of 0.1 gives the root of 35.7, so 6 steps. A
    // straight line has no bend and gets one step, which adds just its end point.
    template <std::size_t N>
    void AddCurve(const std::array<Vec2, N>& points) {
        float bend = 0;
        for (std::size_t i = 2; i < N; ++i) {
            bend += glm::length(points[i - 2] - 2.0f * points[i - 1] + points[i]);
        }
        const int steps = std::max(1, CeilToInt(std::sqrt(bend / (4 * FLATNESS))));
        for (int step = 1; step < steps; ++step) {
            _contours.back().push_back(PointOnCurve(points, static_cast<float>(step) / steps));
        }
        // The end point is taken as it is rather than calculated, so the next segment starts
        // exactly on the outline.
        _contours.back().push_back(points.back());
    }

    // Mixes neighbouring points until one is left. Heights 0, 1, 0 at t = 0.5 become 0.5, 0.5 and
    // then 0.5. The array is taken by value because it is overwritten on the way.
    template <std::size_t N>
    static Vec2 PointOnCurve(std::array<Vec2, N> points, float t) {
        for (std::size_t count = N - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i) {
                points[i] = glm::mix(points[i], points[i + 1], t);
            }
        }
        return points[0];
    }

    Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * _unit; }

    float _unit;
    std::vector<Contour> _contours;
};

} // namespace

struct Fonts::Library {
    Library() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        freeType.reset(library);
    }

    Handle<FcConfig, FcConfigDestroy> installed{FcInitLoadConfigAndFonts()};
    Handle<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

// Both halves come from the same file and index, so a glyph number from the shaper is valid for
// the FreeType face.
struct Fonts::Font {
    bool Load(FT_Library library, const FontFile& file) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, file.path.c_str(), file.index, &opened) != 0) {
            return false;
        }
        glyphs.reset(opened);
        // The blob and the face are counted references. The HarfBuzz font keeps what it needs
        // alive, so these handles may go at the end of the function.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
        shaper.reset(hb_font_create(tables.get()));
        // A new HarfBuzz font measures in the font's own units. With 1000 units to the em, an
        // advance of 600 becomes 0.6.
        unit = 1.0f / hb_face_get_upem(tables.get());
        return true;
    }

    Handle<FT_FaceRec_, FT_Done_Face> glyphs;
    Handle<hb_font_t, hb_font_destroy> shaper;
    /// One of the font's own units, in font sizes.
    float unit = 0;
};

Fonts::Fonts(Patterns patterns) : _patterns(std::move(patterns)) {}

// Defined here because the members need the complete Library and Font types to be destroyed. They
// go in reverse order of declaration, so each FreeType face is closed before the library that it
// belongs to.
Fonts::~Fonts() = default;

Fonts::Font* Fonts::Open(Face face) {
    const auto slot = static_cast<std::size_t>(face);
    if (!_library) {
        _library = std::make_unique<Library>();
    }
    if (!_fonts[slot]) {
        // The slot is filled before the search, so a failure leaves a Font without glyphs there,
        // and neither the search nor the message is repeated.
        _fonts[slot] = std::make_unique<Font>();
        const auto file = Locate(_library->installed.get(), _patterns[slot]);
        if (!file || !_fonts[slot]->Load(_library->freeType.get(), *file)) {
            Log::Error("The font \"{}\" is not installed, so some text will be missing. "
                       "scripts/packages.txt lists the font packages.",
                       _patterns[slot]);
        }
    }
    return _fonts[slot]->glyphs ? _fonts[slot].get() : nullptr;
}

bool Fonts::Has(Face face, char32_t code) {
    const Font* font = Open(face);
    hb_codepoint_t glyph = 0;
    return font && hb_font_get_nominal_glyph(font->shaper.get(), code, &glyph);
}

std::vector<ShapedGlyph> Fonts::Shape(Face face, std::u32string_view text) {
    const Font* font = Open(face);
    if (!font) {
        return {};
    }
    hb_buffer_t* buffer = _library->buffer.get();
    // Clearing also drops the direction, language and script, so they are set again for each text.
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(text.size());
    // HarfBuzz numbers the clusters by position in this array, which is how a glyph later tells
    // its first character.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script, which it takes from the text.
    hb_buffer_guess_segment_properties(buffer);
    // Thickened letters are spaced out, which a ligature would not be.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    // A feature count of 0 leaves the list unread, so emoji keep the ligatures that can join
    // several characters into one picture.
    hb_shape(font->shaper.get(), buffer, &noLigatures, face == Face::Emoji ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph number of this face and no longer a
        // character.
        glyphs.push_back({{face, infos[i].codepoint},
                          infos[i].cluster,
                          positions[i].x_advance * font->unit,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * font->unit});
    }
    return glyphs;
}

std::vector<Contour> Fonts::Outline(GlyphId glyph) {
    const Font* font = Open(glyph.face);
    // Without scaling, coordinates are in the font's own units and do not depend on the size that
    // Bitmap selects on the same face.
    if (!font || FT_Load_Glyph(font->glyphs.get(), glyph.index, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    return Flattener(font->unit).Flatten(font->glyphs->glyph->outline);
}

Rect Fonts::InkBox(GlyphId glyph) {
    if (const auto known = _inkBoxes.find(glyph); known != _inkBoxes.end()) {
        return known->second;
    }
    const Font* font = Open(glyph.face);
    Rect box;
    // The box encloses the control points, so it holds the whole curve but may be a little larger
    // than the ink. A glyph that fails to load or has no points keeps the default box, which is
    // remembered like any other.
    if (font && FT_Load_Glyph(font->glyphs.get(), glyph.index, FT_LOAD_NO_SCALE) == 0 &&
        font->glyphs->glyph->outline.n_points > 0) {
        FT_BBox control{};
        FT_Outline_Get_CBox(&font->glyphs->glyph->outline, &control);
        box = {Vec2(control.xMin, control.yMin) * font->unit, Vec2(control.xMax, control.yMax) * font->unit};
    }
    return _inkBoxes.emplace(glyph, box).first->second;
}

GlyphBitmap Fonts::Bitmap(GlyphId glyph) {
    const Font* font = Open(glyph.face);
    // Selects the first of the font's built-in bitmap sizes. A font without any fails here, and a
    // glyph that is not a colour bitmap fails the last check; both give an empty bitmap.
    if (!font || FT_Select_Size(font->glyphs.get(), 0) != 0 ||
        FT_Load_Glyph(font->glyphs.get(), glyph.index, FT_LOAD_COLOR) != 0 ||
        font->glyphs->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const FT_Bitmap& source = font->glyphs->glyph->bitmap;
    GlyphBitmap bitmap{IVec2(source.width, source.rows)};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the pixels need. With a pitch
            // of 544, pixel (2, 1) starts at byte 552. The colours are already premultiplied and
            // only change order.
            const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
            bitmap.pixels.emplace_back(bgra[2], bgra[1], bgra[0], bgra[3]);
        }
    }
    return bitmap;
}

} // namespace engine
