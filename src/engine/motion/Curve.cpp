/*
 * Keeps the keys sorted by time and reads values between two neighbours from a cubic Hermite
 * segment shaped by their slopes.
 */
#include "engine/motion/Curve.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        // Giving both ends the slope of the line between them makes the cubic straight. Keys at
        // the same time get 0 instead of a division by zero.
        from.outSlope = to.inSlope =
            to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin() || to == _keys.end()) {
        return to == _keys.begin() ? to->value : _keys.back().value;
    }
    const Key& from = *(to - 1);
    // Above 0, since `from` is at or before `time` and `to` strictly after it. Slopes are
    // multiplied by it because hermite runs from 0 to 1.
    const float span = to->time - from.time;
    return glm::hermite(glm::vec1(from.value), glm::vec1(from.outSlope * span), glm::vec1(to->value),
                        glm::vec1(to->inSlope * span), (time - from.time) / span)
        .x;
}

} // namespace engine
