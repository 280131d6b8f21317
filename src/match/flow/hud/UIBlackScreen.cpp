/*
 * Stays hidden until Show, which fades to black in 0.2 seconds and only then runs the callback,
 * leaving the screen black.
 */
#include "match/flow/hud/UIBlackScreen.h"

#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void UIBlackScreen::Build() {
    Blocking().Hidden();
    _blackImage = theme::AddImage(*this, "black", Sprite::Solid(BLACK));
}

void UIBlackScreen::Show(std::function<void()> onComplete) {
    SetVisible(true);
    ui::TweenAlpha(*_blackImage, 1, 0.2f).From(0).OnComplete(this, std::move(onComplete));
}

} // namespace game
