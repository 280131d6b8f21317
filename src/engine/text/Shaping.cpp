/*
 * Turns styled characters into pieces with widths in font sizes, in two passes. ShapeText first
 * picks a face for each character, looking at its neighbours, and then cuts the text into runs of
 * one face. AppendRun hands a whole run to the font, so that glyphs which depend on each other are
 * shaped together. Sprites and control characters end a run and become pieces without a glyph.
 */
#include "engine/text/Shaping.h"

#include <span>
#include <utility>

namespace engine {
namespace {

/// By Face, in font sizes a side. Dense ideographs would clog with as much as the Latin letters get.
constexpr float THICKENING[] = {0.025f, 0.016f, 0};
constexpr float BOLD_THICKENING = 0.01f;
/// The share of the added weight that is also added to the advance.
constexpr float TRACKING = 0.8f;
constexpr float PICTURE_GAP = 0.12f;

constexpr char32_t JOINER = 0x200D;
constexpr char32_t AS_EMOJI = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;
constexpr char32_t FIRST_PICTOGRAPH = 0x1F000;

using Characters = std::span<const StyledCharacter>;

bool IsControl(char32_t code) {
    return code < ' ' || code == 0x7F;
}

// The last range holds the tag characters that spell out regional flags. Skin tones need no entry,
// as they lie above FIRST_PICTOGRAPH.
bool ContinuesEmoji(char32_t code) {
    return code == JOINER || code == AS_EMOJI || code == KEYCAP || (code >= 0xE0020 && code <= 0xE007F);
}

// The order is the preference: a digit that the emoji font also has stays Latin.
Face FirstFaceWith(char32_t code) {
    for (const Face face : {Face::Latin, Face::Cjk, Face::Emoji}) {
        if (Fonts::Get().Has(face, code)) {
            return face;
        }
    }
    return Face::Latin;
}

Face ChooseFace(Characters text, std::size_t i, Face before) {
    const char32_t code = text[i].code;
    // `before` is Emoji only from the second character on, as ShapeText passes Latin for the
    // first, so text[i - 1] exists.
    if (before == Face::Emoji && (ContinuesEmoji(code) || text[i - 1].code == JOINER)) {
        return Face::Emoji;
    }
    // The keycap '1', U+FE0F, U+20E3 starts here: the selector after '1' asks for the emoji face,
    // and the other two then continue it.
    const bool asked = i + 1 < text.size() && text[i + 1].code == AS_EMOJI;
    if ((asked || code >= FIRST_PICTOGRAPH) && Fonts::Get().Has(Face::Emoji, code)) {
        return Face::Emoji;
    }
    return IsControl(code) || text[i].sprite >= 0 ? Face::Latin : FirstFaceWith(code);
}

bool StandsAlone(const StyledCharacter& character) {
    return character.sprite >= 0 || IsControl(character.code);
}

Piece PieceWithoutGlyph(const StyledCharacter& character, const StyledText& text) {
    if (character.sprite < 0) {
        Piece blank{character};
        blank.character.code = character.code == '\n' ? '\n' : ' ';
        return blank;
    }
    const Vec2 size = text.sprites[character.sprite].NativeSize();
    // A sprite of 200 by 100 is 1.1 * 2 = 2.2 wide and advances by 2.32. One without a height
    // counts as square.
    const float width = PICTURE_HEIGHT * (size.y > 0 ? size.x / size.y : 1);
    return {.character = character, .advance = (width + PICTURE_GAP) * character.scale};
}

Piece PieceOf(const ShapedGlyph& glyph, const StyledCharacter& character, bool bold) {
    if (glyph.id.face == Face::Emoji) {
        const float advance = glyph.advance > 0 ? PICTURE_HEIGHT + PICTURE_GAP : 0;
        return {character, glyph.id, advance * character.scale};
    }
    const float thickening =
        THICKENING[static_cast<int>(glyph.id.face)] + (bold || character.bold ? BOLD_THICKENING : 0);
    // The margin goes on both sides, and the shift keeps the glyph in the middle. Bold Latin has
    // 0.035 * 0.8 = 0.028 a side, so it advances 0.056 further. A mark without an advance must
    // stay at 0 to sit on its base.
    const float margin = glyph.advance > 0 ? thickening * TRACKING : 0;
    return {character, glyph.id, (glyph.advance + 2 * margin) * character.scale,
            (glyph.shift + Vec2(margin, 0)) * character.scale, thickening};
}

void AppendRun(Characters run, Face face, bool bold, std::vector<Piece>& pieces) {
    std::u32string codes;
    for (const StyledCharacter& character : run) {
        codes += character.code;
    }
    // No glyph has this index, so the first one always starts a character.
    std::size_t previous = run.size();
    for (const ShapedGlyph& glyph : Fonts::Get().Shape(face, codes)) {
        pieces.push_back(PieceOf(glyph, run[glyph.character], bold));
        pieces.back().startsCharacter = std::exchange(previous, glyph.character) != glyph.character;
    }
}

} // namespace

std::vector<Piece> ShapeText(const StyledText& text, bool bold) {
    const Characters characters = text.characters;
    std::vector<Face> faces;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        faces.push_back(ChooseFace(characters, i, i > 0 ? faces.back() : Face::Latin));
    }
    std::vector<Piece> pieces;
    // `end` is one past `begin` at each start, so no run is empty. For "ab", a sprite and "c", the
    // runs are 0 to 2, 2 to 3 and 3 to 4.
    for (std::size_t begin = 0, end = 1; begin < characters.size(); begin = end++) {
        if (StandsAlone(characters[begin])) {
            pieces.push_back(PieceWithoutGlyph(characters[begin], text));
            continue;
        }
        while (end < characters.size() && faces[end] == faces[begin] && !StandsAlone(characters[end])) {
            ++end;
        }
        AppendRun(characters.subspan(begin, end - begin), faces[begin], bold, pieces);
    }
    return pieces;
}

} // namespace engine
