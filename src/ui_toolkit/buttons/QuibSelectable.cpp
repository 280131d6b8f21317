/*
 * Keeps an additive copy of the button's image over it and, on release, runs that copy's strength
 * up to the alpha target and back to 0. Starting and pressing both make a fresh copy; the end of
 * the flash and disabling both destroy it.
 */
#include "ui_toolkit/buttons/QuibSelectable.h"

namespace game {

using namespace engine;

void QuibSelectable::Init() {
    QuibButton::Init();
    ResetHighlight();
}

void QuibSelectable::OnDisable() {
    ClearHighlight();
    QuibButton::OnDisable();
}

// The chain goes first because its tweens write to the copy. The exchange leaves the ref null, so
// a second call finds nothing to destroy.
void QuibSelectable::ClearHighlight() {
    _highlightChain.Kill();
    if (const Ref<HighlightCopy> copy = std::exchange(_highlightImage, nullptr)) {
        copy->Object().Destroy();
    }
}

void QuibSelectable::ResetHighlight() {
    ClearHighlight();
    _highlightImage = HighlightCopy::Over(*Ref(Object().Get<ui::Image>()));
}

void QuibSelectable::OnPointerDown(const ui::PointerEvent& event) {
    QuibButton::OnPointerDown(event);
    ResetHighlight();
}

void QuibSelectable::OnPointerUp(const ui::PointerEvent& event) {
    QuibButton::OnPointerUp(event);
    if (_highlightImage) {
        _highlightChain = Sequence(this)
                              .Append(_highlightImage->FadeTo(_alphaTarget, flashUp).Eased(Ease::Linear))
                              .Append(_highlightImage->FadeTo(0, flashDown).Eased(Ease::Linear))
                              .OnComplete(this, [this] { ClearHighlight(); });
    }
}

} // namespace game
