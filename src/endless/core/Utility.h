#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace game::endless {

/// The endless mode's number formats.
namespace Utility {

/// 1234 reads "1,23k", 2147483647 "2,14M": three digits at most, the fraction cut, a suffix per thousand.
std::string ToShortString(std::int64_t value);
/// Two letters for a group past the table's end: 0 is "aa", 27 is "bb".
std::string GetNewIndex(int index);
/// Unclamped linear map of [from1, to1] onto [from2, to2].
float Remap(float value, float from1, float to1, float from2, float to2);
/// A point of the box's x-y face, kept `thickness` / 2 inside each edge.
engine::Vec2 GetRandomPosition(const engine::Bounds& bounds, float thickness);

} // namespace Utility

} // namespace game::endless
