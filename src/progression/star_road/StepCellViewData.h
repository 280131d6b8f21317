#pragma once

#include "foundation/config/StarRoadConfig.h"

namespace game {

/// What one cell of the star road's list shows.
struct StepCellViewData {
    StarRoadStepData data;
    /// The step has just been reached; the cell clears this once it has celebrated.
    bool animate = false;
};

} // namespace game
