#pragma once

#include "ui_toolkit/buttons/QuibButton.h"
#include "ui_toolkit/effects/HighlightCopy.h"

namespace game {

/// A button whose image flashes each time it is let go.
class QuibSelectable : public QuibButton {
public:
    float flashUp = 0.2f;
    float flashDown = 0.7f;

    /// How bright the flash gets; at first 0, which shows none.
    float AlphaTarget() const { return _alphaTarget; }
    void SetAlphaTarget(float alpha) { _alphaTarget = alpha; }
    /// Takes the image afresh, for when its look has changed.
    void ResetHighlight();

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

private:
    void Init() override;
    void OnDisable() override;
    void ClearHighlight();

    float _alphaTarget = 0;
    engine::Ref<HighlightCopy> _highlightImage;
    engine::Tween _highlightChain;
};

} // namespace game
