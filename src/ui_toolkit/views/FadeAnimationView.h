#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui_toolkit/views/AbstractAnimationView.h"
#include "ui_toolkit/views/CachedComponentModel.h"

namespace game {

/// Fades the label or the image on its object, or else its canvas group.
class FadeAnimationView : public AbstractAnimationView {
public:
    /// Factors of the alpha it had at first.
    float from = 0;
    float to = 1;

private:
    void InitializeInternal() override;
    void RewindInternal() override;
    engine::Tween PlayInternal(bool forward) override;

    CachedComponentModel<engine::ui::Graphic> _graphic;
    CachedComponentModel<engine::ui::CanvasGroup> _group;
    engine::Color _startValue;
};

} // namespace game
