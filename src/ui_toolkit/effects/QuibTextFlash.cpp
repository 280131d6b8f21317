/*
 * Moves the label's alpha up and down between 0 and 1 by a fixed step.
 */
#include "ui_toolkit/effects/QuibTextFlash.h"

namespace game {

void QuibTextFlash::OnUpdate() {
    const float stepped = _textAlpha + (_fadeIn ? alphaChangePerFrame : -alphaChangePerFrame);
    _textAlpha = engine::Clamp01(stepped);
    // Clamping changed the value, so the step went past an end: below 0 it turns upwards, above 1
    // downwards.
    if (stepped != _textAlpha) {
        _fadeIn = stepped < 0;
    }
    _text->SetColor(engine::WHITE.WithAlpha(_textAlpha));
}

} // namespace game
