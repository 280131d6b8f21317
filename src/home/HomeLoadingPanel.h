#pragma once

#include "engine/ui/Canvas.h"

namespace game {

/// Covers the whole home. Hidden at first.
class HomeLoadingPanel : public engine::ui::Widget {
public:
    static inline engine::Ref<HomeLoadingPanel> Instance;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Build() override;
    void SetShown(bool shown);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

} // namespace game
