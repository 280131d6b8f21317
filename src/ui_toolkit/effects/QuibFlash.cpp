/*
 * Makes one additive copy of the image at creation and reuses it for each flash: a sequence that
 * raises its strength to maxAlpha, runs the callback if there is one, and lowers it to 0.
 */
#include "ui_toolkit/effects/QuibFlash.h"

namespace game {

using namespace engine;

void QuibFlash::OnCreate() {
    _templateImage = Object().Get<ui::Image>();
    _highlightImage = HighlightCopy::Over(*_templateImage);
}

void QuibFlash::Highlight(std::function<void()> onFlashInComplete) {
    ResetHighlight();
    const Sequence flash =
        Sequence(this).Append(_highlightImage->FadeTo(maxAlpha, flashUp).Eased(Ease::InQuad));
    if (onFlashInComplete) {
        flash.AppendCallback(std::move(onFlashInComplete));
    }
    flash.Append(_highlightImage->FadeTo(0, flashDown));
}

} // namespace game
