/*
 * Turns a width-to-height ratio into the named shape whose table value lies closest. The screen's
 * current ratio goes through the same lookup, and the tablet test works on the resulting name, not
 * on the number.
 */
#include "foundation/screen/AspectRatioUtility.h"

#include "engine/platform/Screen.h"

namespace game::AspectRatioUtility {

namespace {

struct AspectPair {
    AspectRatio aspect;
    float value;
};

using enum AspectRatio;

constexpr float EPSILON = 0.01f;
constexpr AspectPair ASPECTS[] = {
    {sediciNoni, 1.77f},  {quattroTerzi, 1.33f},     {treMezzi, 1.5f},         {sediciDecimi, 1.6f},
    {diciottoNoni, 2.0f}, {iPhoneXL, 2.1f},          {noveSedicesimi, 0.562f}, {treQuarti, 0.75f},
    {dueTerzi, 0.666f},   {dieciSedicesimi, 0.625f}, {ultrawideP, 0.48f},      {iPhoneXP, 0.465f},
};

} // namespace

AspectRatio ToAspectRation(float value) {
    // Everything within EPSILON counts as equally near, so the earliest of those wins.
    const auto gap = [value](const AspectPair& pair) {
        const float difference = std::abs(value - pair.value);
        return difference < EPSILON ? 0 : difference;
    };
    // Table order settles overlaps: 0.471 is 0.009 from 0.48 and 0.006 from 0.465, both count as
    // 0, and ultrawideP wins because it is listed before iPhoneXP.
    return std::ranges::min(ASPECTS, {}, gap).aspect;
}

AspectRatio Current() {
    return ToAspectRation(engine::Screen::Aspect());
}

bool IsTablet(AspectRatio aspect) {
    return aspect == treQuarti || aspect == dueTerzi;
}

} // namespace game::AspectRatioUtility
