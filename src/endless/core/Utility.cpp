#include "endless/core/Utility.h"

namespace game::endless::Utility {

std::string ToShortString(std::int64_t value) {
    return std::to_string(value);
}

std::string GetNewIndex(int index) {
    return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace game::endless::Utility
