#pragma once

#include "engine/render/gl/Program.h"

namespace engine::shaders {

/// How many openings that overlap one can be merged with it.
inline constexpr int MAX_NEIGHBOURS = 6;
inline constexpr int PIT_SIDES = 64;

gl::Program Models();
gl::Program Shadows();
/// Takes 3 * PIT_SIDES vertices without attributes.
gl::Program Pit();
gl::Program Effects();
// These two take 3 vertices without attributes, and fill the viewport.
gl::Program Sky();
gl::Program Picture();

} // namespace engine::shaders
