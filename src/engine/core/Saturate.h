#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// For sums with a saved or configured number, which may be anything.
constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

} // namespace engine
