/*
 * Derives the eases other than Linear from ten In curves, mirroring them for Out and joining two
 * halves for InOut.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

#include <glm/gtx/easing.hpp>

#include <array>

namespace engine {

namespace {

using EaseIn = float (*)(float t, float overshoot);

float ElasticIn(float t, float) {
    constexpr float PERIOD = 0.3f;
    // Reaches 1 at the end but is slightly off 0 at the start, which is why Evaluate answers the
    // ends itself.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// In the order of the enum, where each family comes as In, Out, InOut. The last two are mirrored from In.
constexpr std::array<EaseIn, 10> FAMILIES{
    [](float t, float) { return glm::sineEaseIn(t); },
    [](float t, float) { return glm::quadraticEaseIn(t); },
    [](float t, float) { return glm::cubicEaseIn(t); },
    [](float t, float) { return glm::quarticEaseIn(t); },
    [](float t, float) { return glm::quinticEaseIn(t); },
    [](float t, float) { return glm::exponentialEaseIn(t); },
    [](float t, float) { return glm::circularEaseIn(t); },
    ElasticIn,
    [](float t, float overshoot) { return glm::backEaseIn(t, overshoot); },
    [](float t, float) { return glm::bounceEaseIn(t); },
};

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // Linear is 0, so the families start at 1. OutQuad is 5, giving index 4: family 1, quadratic,
    // and variant 1, Out. The enum's order must therefore match FAMILIES.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return FAMILIES[index / 3](x, overshoot); };
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        // The halves meet at 0.5. InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
