/*
 * Builds a backdrop with the title at its centre, then hides itself; SetShown needs the canvas
 * group, so Hide comes last in Build.
 */
#include "home/HomeLoadingPanel.h"

#include "home/HomeTitle.h"
#include "ui_toolkit/theme/Containers.h"

namespace game {

void HomeLoadingPanel::Build() {
    Instance = this;
    Object().Add<ui::Canvas>(theme::COVER_ORDER);
    _canvasGroup = Object().Add<ui::CanvasGroup>();
    theme::AddBackdrop(*this, "backdrop");
    Object().AddChild<HomeTitle>("title").At(ui::CENTER);
    Hide();
}

void HomeLoadingPanel::SetShown(bool shown) {
    _canvasGroup->SetAlpha(shown ? 1 : 0);
    SetVisible(shown);
}

} // namespace game
