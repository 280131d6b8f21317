#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// With this much, the Back eases swing a tenth past their end.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// `t` is clamped to 0..1, and the ends give exactly 0 and 1. Only the Back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

} // namespace engine
