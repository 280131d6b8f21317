/*
 * Derives a skin's secondary colours from its main one, and makes a plain skin without the
 * catalog.
 */
#include "match/core/skins/SkinParameters.h"

#include "match/core/skins/SkinDesign.h"

namespace game {

using namespace engine;

SkinParameters SkinParameters::Plain(Color color) {
    const SkinDesign design = SkinDesign::Plain(color);
    SkinParameters skin{
        .skinIcon = design.Icon(), .skinTemplate = design.ToTemplate("Plain"), .mainColor = color};
    skin.FillColorsFromMainColor();
    return skin;
}

void SkinParameters::FillColorsFromMainColor() {
    const Color dark = mainColor + offsetColor;
    // The offset is negative and can take a dark channel below 0: a red of 0.03 would become
    // -0.029.
    shadowColor = botRankingColor = {Clamp01(dark.r), Clamp01(dark.g), Clamp01(dark.b), Clamp01(dark.a)};
    rankingColor = WHITE;
    xpCircleColor = triangleDirectionColor = mainColor;
}

} // namespace game
