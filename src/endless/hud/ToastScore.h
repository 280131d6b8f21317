#pragma once

#include <cstdint>
#include <string>

/// The gift that both toasts offer: a quarter of the level's requirement, in stars.
namespace game::endless::ToastScore {

/// The requirement divided by 4, rounded down; 0 without a level loop.
std::int64_t Amount();
/// "+N" and the star.
std::string Text();
/// Into the balance, saved as it is gained, and counted up on the star counter.
void Pay();

} // namespace game::endless::ToastScore
