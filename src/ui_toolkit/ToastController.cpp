/*
 * Shows one line of text at a time. The controller turns the text into capitals and hands it to
 * its single view, which sizes itself, plays one timed sequence and hides again, ready for the
 * next text.
 */
#include "ui_toolkit/ToastController.h"

#include "engine/text/Utf8.h"
#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Texts.h"

namespace game {

using namespace engine;

namespace {

/// From the middle of the screen.
constexpr float FROM_Y = 96;
constexpr float TO_Y = 192;
constexpr float MAX_TEXT_WIDTH = 440;

} // namespace

void ToastView::Build() {
    Widget::Build();
    auto& pill = theme::AddRow(Object(), "content").Padded({28, 16}).At(0, FROM_Y);
    pill.Object().Add<ui::Image>(
        Shape{.radius = 28, .color = theme::NAVY.WithAlpha(0.94f), .shadow = theme::SOFT_SHADOW});
    _content = pill.Object().Add<ui::CanvasGroup>();
    _textComp = theme::AddText(pill, "text").Tinted(WHITE).Literal().Wrapped();
    SetVisible(false);
}

void ToastView::Show(std::string text) {
    _textComp->SetText(std::move(text));
    // The extra unit keeps a line that just fits from wrapping: 200.3 becomes 202. A preferred
    // width of 600 is cut to 440 and wraps.
    _textComp->Wide(std::min(std::ceil(_textComp->PreferredSize().x) + 1, MAX_TEXT_WIDTH));
    SetVisible(true);
    // A sequence still running from the last text would otherwise hide the new one when it
    // completes.
    Tween::KillAll(this);
    Sequence(this)
        .Append(ui::TweenAnchoredY(*_content, TO_Y, DURATION).From(FROM_Y))
        .Join(ui::TweenAlpha(*_content, 1, FADE_DURATION).From(0))
        .Insert(DURATION - FADE_DURATION, ui::TweenAlpha(*_content, 0, FADE_DURATION))
        // A video can be refused while the game stands still.
        .Unscaled()
        .OnComplete(this, [this] { SetVisible(false); });
}

void ToastController::OnCreate() {
    // The first controller keeps Instance; a later one removes itself before it builds a canvas.
    if (Instance) {
        Destroy();
        return;
    }
    Instance = this;
    _toast = theme::AddCanvas(Object(), "toasts", theme::EFFECT_ORDER).Object().AddChild<ToastView>("toast");
}

void ToastController::Show(std::string_view text) {
    _toast->Show(utf8::ToCapitals(text));
}

} // namespace game
