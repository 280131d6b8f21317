/*
 * Reads and writes the endless mode's 64-bit counters and its last-online time through the shared
 * Preferences store. SaveWhole picks int or decimal text by size, and LoadWhole accepts both
 * forms, so a counter may change form between saves.
 */
#include "endless/core/EndlessPrefs.h"

#include "engine/core/DateTime.h"
#include "engine/core/Parse.h"
#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>

namespace game::endless {

using engine::Preferences;

std::optional<std::int64_t> LoadWhole(std::string_view key) {
    const auto found = Preferences::All().find(key);
    if (found == Preferences::All().end()) {
        return std::nullopt;
    }
    if (const int* number = std::get_if<int>(&found->second)) {
        return *number;
    }
    // SaveWhole writes 2147483648 as text, because it is one past the largest 32-bit int.
    if (const std::string* text = std::get_if<std::string>(&found->second)) {
        return engine::ParseLong(*text);
    }
    // A float was never written here; read it as the whole number it holds.
    return TruncatedProduct(1, std::get<float>(found->second));
}

std::int64_t LoadWhole(std::string_view key, std::int64_t fallback) {
    return LoadWhole(key).value_or(fallback);
}

void SaveWhole(std::string_view key, std::int64_t value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        Preferences::SetInt(key, static_cast<int>(value));
    } else {
        Preferences::SetString(key, std::to_string(value));
    }
}

// The value becomes a float first, so above 2^24 it may already be rounded: 16777217 times 1 gives
// 16777216. NaN and both ends are tested before the cast, which is undefined for a float outside
// the 64-bit range.
std::int64_t TruncatedProduct(std::int64_t value, float factor) {
    const float product = static_cast<float>(value) * factor;
    if (std::isnan(product)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr float LIMIT = 9.223372036854775808e18f;
    if (product >= LIMIT) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (product <= -LIMIT) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(product);
}

void SaveLastOnline() {
    Preferences::SetString(keys::LAST_ONLINE, engine::DateTime::Now().ToString());
}

std::optional<std::int64_t> SecondsSinceLastOnline() {
    if (!Preferences::HasKey(keys::LAST_ONLINE)) {
        return std::nullopt;
    }
    const auto saved = engine::DateTime::Parse(Preferences::GetString(keys::LAST_ONLINE));
    if (!saved) {
        return std::nullopt;
    }
    // Negative when the saved time lies ahead of the clock, for instance after the clock was set
    // back.
    const double seconds = (engine::DateTime::Now() - *saved).TotalSeconds();
    return static_cast<std::int64_t>(std::trunc(seconds));
}

} // namespace game::endless
