#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves past it. A byte that starts no
/// valid sequence reads as REPLACEMENT.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character that ends at `offset` starts; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);
void Append(std::string& text, char32_t code);

/// In characters.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);
/// Also the accented letters of western Europe.
std::string ToCapitals(std::string_view text);

} // namespace engine::utf8
