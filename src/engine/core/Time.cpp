/*
 * Advances the game and real clocks once a frame; BeginFrame adds scaled time to a debt, which
 * TakePhysicsTick pays off one step per call.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    // A 3 s stall adds 3 to _unscaled but, at scale 1, only 0.1 to _scaled.
    const double capped = std::min<double>(realSeconds, MAX_DELTA);
    const double scaled = capped * Scale();
    ++_frame;
    _unscaled += realSeconds;
    _scaled += scaled;
    _physicsDebt += scaled;
    _unscaledDelta = static_cast<float>(capped);
    _delta = static_cast<float>(scaled);
}

void Time::Hold(std::string_view holder, bool held) {
    std::vector<std::string>& holders = Get()._holders;
    const bool holds = std::ranges::find(holders, holder) != holders.end();
    if (held && !holds) {
        holders.emplace_back(holder);
    } else if (!held && holds) {
        std::erase(holders, holder);
    }
}

// From no earlier debt, a 0.05 s frame yields two ticks and leaves about 0.01 s for PhysicsBlend.
bool Time::TakePhysicsTick() {
    if (_physicsDebt < PHYSICS_STEP) {
        return false;
    }
    _physicsDebt -= PHYSICS_STEP;
    return true;
}

} // namespace engine
