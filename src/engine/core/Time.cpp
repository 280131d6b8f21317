#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    const double capped = std::min<double>(realSeconds, MAX_DELTA);
    const double scaled = capped * _scale;
    ++_frame;
    _unscaled += realSeconds;
    _scaled += scaled;
    _physicsDebt += scaled;
    _unscaledDelta = static_cast<float>(capped);
    _delta = static_cast<float>(scaled);
}

bool Time::TakePhysicsTick() {
    if (_physicsDebt < PHYSICS_STEP) {
        return false;
    }
    _physicsDebt -= PHYSICS_STEP;
    return true;
}

} // namespace engine
