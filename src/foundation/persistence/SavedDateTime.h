#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

namespace game {

/// A moment kept in the preferences as the decimal text of its packed 64-bit form (`DateTime::ToBinary`): a
/// local time reads back as local time, wherever the clock's zone has moved since. Whatever is missing, empty
/// or not such a number reads as the earliest date, so a damaged value makes a wait look over, never endless.
struct SavedDateTime {
    static engine::DateTime Read(std::string_view key);
    static void Write(std::string_view key, engine::DateTime moment);

    /// The same text form, for records that carry a moment inside them.
    static engine::DateTime Parse(std::string_view text);
    static std::string Format(engine::DateTime moment);
};

} // namespace game
