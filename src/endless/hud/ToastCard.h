#pragma once

#include "engine/core/Signal.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

/// What both toasts are: a white card under a ribbon, over a light dim that lets the play go on. Each showing
/// pays once: at a tap, or, for one left alone, as it closes, so an idle player loses nothing. The toast that
/// owns it says only what it shows and when.
class ToastCard final : public ui::Placeable<ToastCard> {
public:
    /// `body` is the side, in canvas units, of the room for a picture beside the bonus.
    ToastCard(std::string title, const theme::Tone& tone, float body)
        : _title(std::move(title)), _tone(tone), _bodyHeight(body) {}

    /// A hidden card in `toast`, which fills the screen.
    static ToastCard& AddTo(ui::Widget& toast, std::string title, const theme::Tone& tone, float body);

    /// Once a showing: the tap on the card, or its closing untapped.
    engine::Signal<> Collected;
    /// A tap, once collected: the toast closes the card in its own way.
    engine::Signal<> Tapped;

    /// Fades the whole toast.
    ui::CanvasGroup& Canvas() const { return *_canvas; }
    /// Popped and turned; the card itself.
    ui::Stack& Panel() const { return *_panel; }
    ui::Label& Title() const { return _ribbon->Title(); }
    /// The room for a picture.
    ui::Rect& Body() const { return *_body; }
    bool IsShowing() const { return Object().IsActiveSelf(); }

    /// Shows `bonus` ("+N" and the star), takes the next tap and fades in over 0.3 s; the caller pops the
    /// panel.
    void Open(const std::string& bonus);
    /// Collects what no tap has, shrinks the panel over `shrinkSeconds` and fades over `fadeSeconds`, and is
    /// hidden once shrunk. On the unscaled clock, as is Open: the win panel may hold game time still.
    void Close(float shrinkSeconds, float fadeSeconds);

private:
    void Build() override;
    void OnTap();
    void Collect();
    void StopTweens();

    std::string _title;
    theme::Tone _tone;
    float _bodyHeight;
    bool _armed = false;
    engine::Ref<ui::CanvasGroup> _canvas;
    engine::Ref<ui::Stack> _panel;
    engine::Ref<theme::Ribbon> _ribbon;
    engine::Ref<ui::Rect> _body;
    engine::Ref<ui::Label> _bonus;
};

} // namespace game::endless
