#pragma once

#include "engine/motion/Tween.h"
#include "ui_toolkit/panels/QuibPanel.h"
#include "ui_toolkit/theme/Buttons.h"
#include "ui_toolkit/theme/Containers.h"

namespace game::theme {

/// A title on a swallow-tailed band; its tails lie inside its rectangle.
class Ribbon final : public ui::Placeable<Ribbon> {
public:
    Ribbon(std::string title, const Tone& tone) : _text(std::move(title)), _tone(tone) {}

    ui::Label& Title() const { return *_title; }

private:
    void Build() override;

    std::string _text;
    Tone _tone;
    engine::Ref<ui::Label> _title;
};

/// 400 x 76.
Ribbon& AddRibbon(engine::SceneObject& parent, std::string name, std::string title, const Tone& tone = BLUE);

/// A card under a ribbon, over a dim that stops taps. It fills its parent and is on show from the start: use
/// Hidden, then Open and Close, or animate its parts yourself. Over another popup, it alone dims and shows
/// its ribbon (PopupStack).
class Popup final : public ui::Placeable<Popup> {
public:
    Popup(std::string title, const Tone& tone) : _text(std::move(title)), _tone(tone) {}

    /// A column with 416 units of room across, as tall as its children: keep them within 720. To place things
    /// freely, give it a child such as AddRect(popup.Card(), "stage").Tall(300).
    ui::Stack& Card() const { return *_card; }
    ui::Label& Title() const { return _ribbon->Title(); }
    ui::Image& Dim() const { return *_dim; }
    /// Over the dim and the card together.
    ui::CanvasGroup& Group() const { return *_group; }
    /// The red cross, on the card's corner.
    Button& AddClose();

    /// Switches it on, fades it in, and the card arrives as the kit's panels do (QuibPanel). The tween is
    /// the fade and the first of the card's growth.
    engine::Tween Open();
    /// Open, but deaf for a moment: a double tap on the screen before must not answer this one too.
    void OpenGuarded();
    /// Takes no more taps, fades out and switches itself off.
    engine::Tween Close();
    /// Calls off the card's arrival where it stands, for a close animated by hand.
    void StopArrival();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _text;
    Tone _tone;
    engine::Ref<ui::CanvasGroup> _group;
    engine::Ref<ui::Image> _dim;
    engine::Ref<ui::Stack> _card;
    engine::Ref<Ribbon> _ribbon;
    /// Made by the first Open: a popup whose parts are animated by hand has none.
    engine::Ref<QuibPanel> _arrival;
    engine::Tween _transition;
};

Popup& AddPopup(engine::SceneObject& parent, std::string name, std::string title, const Tone& tone = BLUE);

} // namespace game::theme
