#pragma once

#include "ui_toolkit/effects/HighlightCopy.h"

namespace game {

/// Lights up the image on its object: quickly up, slowly down.
class QuibFlash : public engine::Component {
public:
    float flashUp = 0.2f;
    float flashDown = 0.7f;
    float maxAlpha = 0.4f;

    /// The callback comes at the brightest moment.
    void Highlight(std::function<void()> onFlashInComplete = nullptr);
    /// The flash keeps the colour that the image had at first.
    void ChangeImageColor(engine::Color color) { _templateImage->SetColor(color); }
    void ResetHighlight() { _highlightImage->SetStrength(0); }

private:
    void OnCreate() override;

    engine::Ref<engine::ui::Image> _templateImage;
    engine::Ref<HighlightCopy> _highlightImage;
};

} // namespace game
