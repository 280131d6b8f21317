#pragma once

#include "engine/core/Signal.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

/// What both toasts are: a white card under a ribbon, over a light dim that lets the play go on, which a tap
/// collects once each time it is shown. One left alone pays as it goes, so an idle player loses nothing.
class ToastCard final : public ui::Placeable<ToastCard> {
public:
    /// `body` is the side, in canvas units, of the room for a picture beside the bonus.
    ToastCard(std::string title, const theme::Tone& tone, float body)
        : _title(std::move(title)), _tone(tone), _bodyHeight(body) {}

    /// The tap on the card, once a showing.
    engine::Signal<> Collected;

    /// Fades the whole toast.
    ui::CanvasGroup& Canvas() const { return *_canvas; }
    /// Popped and turned; the card itself.
    ui::Stack& Panel() const { return *_panel; }
    ui::Label& Title() const { return _ribbon->Title(); }
    /// The room for a picture.
    ui::Rect& Body() const { return *_body; }
    /// A gift of stars, written "+N" with the star.
    ui::Label& Bonus() const { return *_bonus; }
    /// Takes the next tap.
    void Arm() { _armed = true; }
    /// Whether the showing had not been collected yet; it is now.
    bool Disarm() { return std::exchange(_armed, false); }

private:
    void Build() override;
    void Tapped();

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
