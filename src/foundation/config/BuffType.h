#pragma once

namespace game {

/// The boosters that can be bought before a match.
enum class BuffType { None, Speed, Magnet, Size, Shrink };

} // namespace game
