#pragma once

#include "engine/scene/Layer.h"

namespace game {

namespace Tags {

/// Every collider of something that can be swallowed.
inline constexpr const char* FALLING_OBJECT = "FallingObject";
/// The part of a hole that another hole's kill core looks for.
inline constexpr const char* PIPE_CORE = "PipeCore";
/// What enters this trigger in a hole's pit is eaten.
inline constexpr const char* PIPE_BOTTOM = "PipeBottom";
/// What drops out of this deeper trigger is scored and disposed of.
inline constexpr const char* PIPE_DESTROY = "PipeDestroy";

} // namespace Tags

/// The physics layers of a match. Each hole uses one of seven sets of three; several may share a set.
namespace MatchLayers {

inline constexpr int SET_COUNT = 7;
inline constexpr int PLAYER_SET = 6;

engine::Layer Ground();
/// Swallowable things that no hole has taken.
engine::Layer OnGround();
/// Keeps loose things within the holes' reach. Steering finds it with casts.
engine::Layer InvisibleWall();
engine::Layer Cores();
/// What a hole has taken, which the ground no longer holds up.
engine::Layer InHole(int set);
/// A hole's triggers.
engine::Layer Hole(int set);
/// A hole's rim.
engine::Layer AlternateHole(int set);

/// Tells physics which of them meet. "Default" meets every swallowable thing, taken or not, so it suits fixed
/// scenery, the catch below a map and a power-up's trigger. Making a ground or a hole calls this.
void Install();

} // namespace MatchLayers

} // namespace game
