#include "endless/core/Utility.h"

#include "engine/core/Random.h"

#include <array>
#include <string_view>

namespace game::endless::Utility {

namespace {

/// A suffix for each group of three digits past the first. The table names "n" and "N" twice, and past its
/// end GetNewIndex takes over.
constexpr std::array<std::string_view, 51> STRING_UNITS{
    "",  "k", "m", "M", "b", "B", "t", "T", "q", "Q", "u",  "U",  "s",  "S",  "p",  "P",  "o",
    "O", "n", "N", "d", "D", "g", "G", "h", "H", "l", "L",  "i",  "I",  "j",  "J",  "n",  "N",
    "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z", "aa", "ab", "ac", "ad", "ae", "af", "ag"};

/// The first three characters as "1,05" or "12,5": `whole` of them before the comma, the rest cut (not
/// rounded) after it, a trailing zero and a lone zero dropped.
std::string Head(std::string_view digits, std::size_t whole) {
    std::string head(digits.substr(0, 3));
    if (whole == 0) {
        return head;
    }
    std::string fraction = head.substr(whole);
    if (fraction.size() == 2 && fraction[1] == '0') {
        fraction.pop_back();
    }
    head.resize(whole);
    return fraction == "0" ? head : head + "," + fraction;
}

} // namespace

std::string ToShortString(std::int64_t value) {
    if (value == 0) {
        return "0";
    }
    // A minus sign counts as a character, as the player's eye would count it.
    const std::string digits = std::to_string(value);
    const std::size_t length = digits.size();
    if (length <= 3) {
        return digits;
    }
    const std::size_t group = (length - 1) / 3;
    const std::string suffix = group < STRING_UNITS.size() ? std::string(STRING_UNITS[group])
                                                           : GetNewIndex(static_cast<int>(group - 51));
    return Head(digits, length % 3) + suffix;
}

std::string GetNewIndex(int index) {
    return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

engine::Vec2 GetRandomPosition(const engine::Bounds& bounds, float thickness) {
    const float inset = thickness / 2;
    const float x = engine::Random::Range(bounds.min.x + inset, bounds.max.x - inset);
    const float y = engine::Random::Range(bounds.min.y + inset, bounds.max.y - inset);
    return {x, y};
}

} // namespace game::endless::Utility
