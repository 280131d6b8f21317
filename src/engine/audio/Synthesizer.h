#pragma once

#include "engine/audio/SoundRecipe.h"

namespace engine {

inline constexpr int SAMPLE_RATE = 44100;

/// Mono samples. A sound starts and ends in silence, and a loop ends where it begins.
std::vector<float> Synthesize(const SoundRecipe& recipe);

} // namespace engine
