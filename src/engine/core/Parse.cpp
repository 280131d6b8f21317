/*
 * Reads numbers from text and cuts, joins, trims and changes the case of strings, without regard
 * to the locale. The four number readers share ParseNumber, which accepts a text only if all of
 * it, blanks at the ends aside, is one finite number in range.
 */
#include "engine/core/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here. In "+-5" it stays, which makes the
    // parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The test of `end` refuses "12px", and "3.5" for an int. from_chars does read "inf" and
    // "nan", hence isfinite.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ChangeCase(std::string_view text, char fromA, char toA) {
    std::string changed(text);
    for (char& letter : changed) {
        // Only the 26 ASCII letters change; other bytes, such as those of UTF-8 sequences, pass
        // through.
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return changed;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

double WidenAsWritten(float value) {
    // Goes by way of the shortest decimal text: 0.1f becomes 0.1, where a plain cast gives
    // 0.10000000149. Infinity and NaN do not parse and are cast.
    return ParseDouble(fmt::to_string(value)).value_or(value);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // The `<=` lets a separator at the end yield a last empty piece: "a," gives "a" and "" under
    // Keep. An empty text then gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // For a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, 'a', 'A');
}

} // namespace engine
