#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Reading and joining text in one fixed form, whatever the locale. fmt writes numbers in that same form.
namespace engine {

// The whole text has to be the number, apart from blanks around it and a sign. One that is out of range, or
// not finite, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The double that prints as `value` does: 0.1 for 0.1f, where a cast gives 0.10000000149.
double WidenAsWritten(float value);

enum class EmptyPieces { Keep, Skip };

/// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
/// All of it when it has no such character.
constexpr std::string_view SubstringAfterLastIndexOf(std::string_view text, char character) {
    return text.substr(text.rfind(character) + 1);
}

// Only the letters A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace engine
