/*
 * Keeps a table of presets and the index of the one in use, which stays within the table because
 * SetLevel clamps it.
 */
#include "engine/render/Quality.h"

#include <algorithm>

namespace engine {

Quality::State::State()
    : level(COUNT - 1), presets{{
                            {.name = "Low", .samples = 1, .shadows = false, .coarseness = 2},
                            {.name = "Medium", .samples = 1, .shadows = true, .coarseness = 1.3f},
                            {.name = "High", .samples = 4, .shadows = true, .coarseness = 1},
                        }} {}

void Quality::SetLevel(int level) {
    _state->level = std::clamp(level, 0, COUNT - 1);
}

void Quality::SetFinestDetail(int detail) {
    // The change belongs to this preset alone and is still there after switching to another level
    // and back.
    _state->presets[Level()].finestDetail = std::max(detail, 0);
}

} // namespace engine
