#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Every key that the endless mode keeps in the preferences store.
namespace game::endless::keys {

inline constexpr std::string_view LEVEL = "INC_LEVEL";
inline constexpr std::string_view POINTS = "INC_POINTS";
inline constexpr std::string_view LEVEL_POINTS = "INC_LEVEL_POINTS";
inline constexpr std::string_view REQUIRED_POINTS = "INC_REQUIRED_POINTS";
inline constexpr std::string_view LAST_ONLINE = "INC_LAST_ONLINE";
inline constexpr std::string_view COUNT = "INC_COUNT";
inline constexpr std::string_view HOLE_SIZE = "INC_HOLE_SIZE";
inline constexpr std::string_view SPAWN_VALUE = "INC_SPAWN_VALUE";
inline constexpr std::string_view LUCK_VALUE = "INC_LUCK_VALUE";
inline constexpr std::string_view ENDLESS_FTUE_BTN = "INC_ENDLESS_FTUE_BTN";
inline constexpr std::string_view MAG_COOLDOWN = "INC_MAG_COOLDOWN";
inline constexpr std::string_view FILL_COOLDOWN = "INC_FILL_COOLDOWN";
/// The offline stars offered and not yet paid, so that a restart offers them again.
inline constexpr std::string_view OFFLINE_OFFER = "INC_OFFLINE_OFFER";

inline constexpr std::string_view SIZE_PRICE = "INC_SIZE_PRICE";
inline constexpr std::string_view SPEED_PRICE = "INC_SPEED_PRICE";
inline constexpr std::string_view VALUE_PRICE = "INC_VALUE_PRICE";
inline constexpr std::string_view SPAWN_PRICE = "INC_SPAWN_PRICE";
inline constexpr std::string_view MAGNET_PRICE = "INC_MAGNET_PRICE";
inline constexpr std::string_view OFFLINE_PRICE = "INC_OFFLINE_PRICE";
inline constexpr std::string_view LUCK_PRICE = "INC_LUCK_PRICE";

inline constexpr std::string_view SIZE_LVL = "INC_SIZE_LVL";
inline constexpr std::string_view SPEED_LVL = "INC_SPEED_LVL";
inline constexpr std::string_view VALUE_LVL = "INC_VALUE_LVL";
inline constexpr std::string_view SPAWN_LVL = "INC_SPAWN_LVL";
inline constexpr std::string_view MAGNET_LVL = "INC_MAGNET_LVL";
inline constexpr std::string_view OFFLINE_LVL = "INC_OFFLINE_LVL";
inline constexpr std::string_view LUCK_LVL = "INC_LUCK_LVL";

} // namespace game::endless::keys

namespace game::endless {

/// A 64-bit counter (the balance, the level's progress, a price) kept whole: as an int while it fits in 32
/// bits, so older saves read as they were, and as its decimal text beyond. None when the key is absent or its
/// value is not a whole number.
std::optional<std::int64_t> LoadWhole(std::string_view key);
std::int64_t LoadWhole(std::string_view key, std::int64_t fallback);
void SaveWhole(std::string_view key, std::int64_t value);

/// Single-precision product truncated toward zero into 64 bits, saturating at either end (and 0 for NaN).
std::int64_t TruncatedProduct(std::int64_t value, float factor);

/// The local wall time as the text that "INC_LAST_ONLINE" holds, and back; none for a text that is not one.
void SaveLastOnline();
std::optional<std::int64_t> SecondsSinceLastOnline();

} // namespace game::endless
