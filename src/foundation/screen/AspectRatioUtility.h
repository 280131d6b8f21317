#pragma once

namespace game {

enum class AspectRatio {
    none,
    sediciNoni,
    quattroTerzi,
    treMezzi,
    sediciDecimi,
    diciottoNoni,
    noveSedicesimi,
    treQuarti,
    dueTerzi,
    iPhoneXL,
    dieciSedicesimi,
    ultrawideP,
    iPhoneXP,
};

namespace AspectRatioUtility {

/// The named shape nearest to a width divided by a height.
AspectRatio ToAspectRation(float value);
/// The shape of the screen as it is now.
AspectRatio Current();
/// Upright 3:4 or 2:3, for which most screens have a layout of their own.
bool IsTablet(AspectRatio aspect = Current());

} // namespace AspectRatioUtility

} // namespace game
