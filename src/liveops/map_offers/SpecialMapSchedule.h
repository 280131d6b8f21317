#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct RVForSpecialMapConfig;

/// The first version's maps, in the order of their slots. A slot holds Mars, Farm, Office and Winter in that
/// order, so that a later map takes the slot of an earlier one; an index outside the four slots leaves its
/// map out, and so does -1. Empty slots are dropped.
std::vector<std::string> SpecialMapRotation(const RVForSpecialMapConfig& config);

/// `index` brought into a list of `size` entries, counting on past its end and back from before its start;
/// -1 for an empty list.
int WrappedPosition(std::int64_t index, int size);
/// The position after `stored` in a rotation of `size` maps, for any stored number; -1 when it is empty.
int NextRotationPosition(int stored, int size);

} // namespace game
