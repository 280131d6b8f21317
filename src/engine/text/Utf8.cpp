/*
 * Reads and writes UTF-8 one character at a time. Length, Prefix and ToCapitals all step with
 * Next, so they agree on what one character is, and a byte that Next rejects counts as one.
 * Offsets are in bytes, counts in characters.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

/// By length of sequence: anything lower has a shorter form, and only that one is valid.
constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The gap is the surrogates, which belong to UTF-16 alone.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // Each failure below leaves the offset just one byte on, so reading resumes at the very next
    // byte.
    const std::size_t start = offset++;
    const auto lead = static_cast<unsigned char>(text[start]);
    // The leading ones give the length: 0xC3 is 11000011, so 2. A single one marks a continuation
    // byte, which cannot lead.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || start + length > text.size()) {
        return REPLACEMENT;
    }
    // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9, 'é'.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if (!IsContinuation(byte)) {
            return REPLACEMENT;
        }
        code = code << 6 | (byte & 0x3F);
    }
    if (code < LOWEST[length] || !IsCharacter(code)) {
        return REPLACEMENT;
    }
    offset = start + length;
    return code;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

void Append(std::string& text, char32_t code) {
    if (code < LOWEST[2]) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < LOWEST[3] ? 2 : code < LOWEST[4] ? 3 : 4;
    // The shift leaves `length` ones atop the low byte, and the cast drops the rest: 0xE9 gives
    // 0xC0 | 3 = 0xC3, then 0xA9.
    text += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        Next(text, offset);
    }
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

std::string ToCapitals(std::string_view text) {
    std::string capitals;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = Next(text, offset);
        // These small letters lie 0x20 above their capitals; '÷' sits among them but is no letter.
        const bool isSmall = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
        Append(capitals, code == U'œ' ? U'Œ' : isSmall ? code - (U'a' - U'A') : code);
    }
    return capitals;
}

} // namespace engine::utf8
