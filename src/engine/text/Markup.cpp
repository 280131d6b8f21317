/*
 * Reads markup in a single pass into characters that each carry their complete style. For every
 * '<' the parser tries to take a tag, which either changes the open styles or emits something
 * itself; if that fails, the '<' is emitted as text. StripMarkup uses the same parser, so both
 * agree on what a tag is. Sprites are looked up during parsing, in a table shared by the whole
 * program.
 */
#include "engine/text/Markup.h"

#include "engine/core/Static.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

// The transparent comparison lets Find search with a string_view without building a string.
Static<std::map<std::string, Sprite, std::less<>>> inlineSprites;

constexpr float MAX_SCALE = 20;
// Holds the place of a sprite among the characters. It is the sprite index, not this code, that
// marks one.
constexpr char32_t OBJECT_MARK = 0xFFFC;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"cyan", 0x00FFFF},  {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00}, {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == value) {
            return Color::Hex(rgb);
        }
    }
    return Color::Parse(value);
}

// Gives a factor of the font size: "80%" is 0.8, and "24" at a font size of 48 is 0.5. Whatever
// follows the number must be nothing or a percent sign.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    float number = 0;
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, number);
    const std::string_view unit(rest, end);
    // Written as a negation so that a NaN is refused too.
    if (error != std::errc{} || !(number > 0) || !(unit.empty() || unit == "%")) {
        return std::nullopt;
    }
    return std::min(number / (unit.empty() ? fontSize : 100), MAX_SCALE);
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of one kind of tag that are open. A closing tag too many does nothing.
template <class T>
class OpenTags {
public:
    // False for a value that could not be parsed, which makes the parser show the tag as written.
    bool Open(std::optional<T> value) {
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }
    // True even with nothing open, so a stray closing tag is still swallowed.
    bool Close() {
        if (!_values.empty()) {
            _values.pop_back();
        }
        return true;
    }
    std::optional<T> Innermost() const {
        return _values.empty() ? std::nullopt : std::optional<T>(_values.back());
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    Parser(std::string_view source, float fontSize) : _source(source), _fontSize(fontSize) {}

    StyledText Parse() {
        for (std::size_t next = 0; next < _source.size();) {
            // Stays at the start of the character or tag while `next` moves on, so what a tag
            // emits is traced back to its '<'.
            _offset = next;
            const char32_t code = utf8::Next(_source, next);
            if (code != '<' || !TakeTag(next)) {
                Emit(code);
            }
        }
        return std::move(_text);
    }

private:
    bool TakeTag(std::size_t& next) {
        // Another '<' before the '>' means that the first was plain text. In "a < b <b>c" the
        // first is shown and the second opens a tag.
        const std::size_t end = _source.find_first_of("<>", next);
        if (end == std::string_view::npos || _source[end] != '>') {
            return false;
        }
        const std::string_view tag = _source.substr(next, end - next);
        // Splits at the first equals sign, so <sprite name=Coin> arrives as "sprite name" with the
        // value "Coin".
        const std::size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? Apply(tag)
                               : Apply(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        next = known ? end + 1 : next;
        return known;
    }

    bool Apply(std::string_view name) {
        if (name == "br" || name == "lt") {
            Emit(name == "br" ? '\n' : '<');
            return true;
        }
        // Each name is compared before its stack is touched, so a tag changes only its own kind of
        // style.
        return (name == "b" && _bold.Open(true)) || (name == "/b" && _bold.Close()) ||
               (name == "/size" && _scales.Close()) || (name == "/color" && _colors.Close());
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "sprite" || name == "sprite name") {
            EmitSprite(InlineSprites::Find(value));
            return true;
        }
        return (name == "size" && _scales.Open(ParseScale(value, _fontSize))) ||
               (name == "color" && _colors.Open(ParseColor(value)));
    }

    void EmitSprite(Sprite sprite) {
        if (sprite) {
            // The index is taken before the push, so it is the one that the sprite is about to
            // get.
            Emit(OBJECT_MARK, static_cast<int>(_text.sprites.size()));
            _text.sprites.push_back(std::move(sprite));
        }
    }

    // Nested tags of a kind replace rather than multiply: 80% inside 50% gives 0.8.
    void Emit(char32_t code, int sprite = -1) {
        _text.characters.push_back({code, _offset, _scales.Innermost().value_or(1),
                                    _bold.Innermost().has_value(), _colors.Innermost(), sprite});
    }

    std::string_view _source;
    float _fontSize;
    std::size_t _offset = 0;
    OpenTags<bool> _bold;
    OpenTags<float> _scales;
    OpenTags<Color> _colors;
    StyledText _text;
};

} // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // Only '<' can begin a tag, so nothing else needs replacing. Working by bytes is enough,
        // as in UTF-8 that byte is never part of a longer character.
        escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    }
    return escaped;
}

std::string StripMarkup(std::string_view markup) {
    std::string plain;
    // The font size affects only the scales, which are dropped here, so 1 will do.
    for (const StyledCharacter& character : ParseMarkup(markup, 1).characters) {
        if (character.sprite < 0) {
            utf8::Append(plain, character.code);
        }
    }
    return plain;
}

void InlineSprites::Register(std::string name, Sprite sprite) {
    inlineSprites->insert_or_assign(std::move(name), std::move(sprite));
}

Sprite InlineSprites::Find(std::string_view name) {
    const auto found = inlineSprites->find(name);
    return found == inlineSprites->end() ? Sprite() : found->second;
}

StyledText ParseMarkup(std::string_view markup, float fontSize) {
    return Parser(markup, fontSize).Parse();
}

StyledText ParseLiteral(std::string_view text) {
    StyledText parsed;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        parsed.characters.push_back({.code = utf8::Next(text, next), .offset = offset});
    }
    return parsed;
}

} // namespace engine
