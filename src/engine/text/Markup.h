#pragma once

#include "engine/render/paint/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

/// Rich text. The tags are <b>, <size=80%> or <size=24>, and <color=#RRGGBB> or <color=red>, each with its
/// closing tag; <sprite=1> and <sprite name=Coin>; <br>; and <lt>, a plain '<'. An unknown sprite shows
/// nothing, and whatever is not a tag is shown as written.
namespace engine {

/// Makes text safe to put inside markup: it is then shown exactly as it is.
std::string EscapeMarkup(std::string_view text);
/// What a reader sees, without tags and sprites.
std::string StripMarkup(std::string_view markup);

/// The pictures that <sprite> tags name. Register them before any text that uses them is laid out.
class InlineSprites {
public:
    static void Register(std::string name, Sprite sprite);
    static void Register(int index, Sprite sprite) { Register(std::to_string(index), std::move(sprite)); }
    /// Nothing when unknown.
    static Sprite Find(std::string_view name);
};

/// One character of parsed markup, or one inline sprite.
struct StyledCharacter {
    char32_t code = 0;
    /// Where it starts in the source, in bytes.
    std::size_t offset = 0;
    /// Relative to the style's size.
    float scale = 1;
    bool bold = false;
    std::optional<Color> color;
    /// Into StyledText::sprites, or -1.
    int sprite = -1;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<Sprite> sprites;
};

/// `fontSize` is what a <size> without a percent sign is measured against.
StyledText ParseMarkup(std::string_view markup, float fontSize);
/// Takes every character as it stands.
StyledText ParseLiteral(std::string_view text);

} // namespace engine
