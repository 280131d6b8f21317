#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

/// Raised by every themed button and switch as it is tapped, before its own listeners: for the click sound.
inline engine::Signal<> AnyClicked;

/// A chunky button that sinks when pressed and turns grey when it is not interactable. Only its face moves
/// with the press, so the object's own scale is free to be animated.
class Button final : public ui::Placeable<Button, ui::Button> {
public:
    Button(std::string text, const Tone& tone, float radius)
        : _text(std::move(text)), _tone(tone), _radius(radius) {}

    /// A lambda, or a method of `owner`.
    template <class Owner, class Action>
    Button& OnTap(Owner owner, Action action) {
        Clicked.Connect(owner, std::move(action));
        return *this;
    }
    /// Before the text; an empty sprite removes it.
    Button& WithIcon(engine::Sprite sprite, float size = 40);
    /// The "watch a video" mark, as its icon.
    Button& WithVideo();
    Button& Font(float size);
    /// Without its face: only the icon, and plain text in that colour.
    Button& Bare(Color color = MUTED);
    /// Leaves AnyClicked out, for a button whose action has a sound of its own.
    Button& Silent() { return _silent = true, *this; }

    void SetText(std::string text) { _label->SetText(std::move(text)); }
    void SetTone(const Tone& tone);
    ui::Label& TextLabel() const { return *_label; }
    ui::Image& Icon() const { return *_icon; }
    /// The parent for anything more that is to sink with it: a badge, a tile's picture.
    ui::Image& Face() const { return *_face; }

private:
    void Build() override;
    void OnDisable() override { SetSunk(false); }
    void OnPointerDown(const ui::PointerEvent& /*event*/) override { SetSunk(true); }
    void OnPointerUp(const ui::PointerEvent& /*event*/) override { SetSunk(false); }
    void OnInteractableChanged() override { SetTone(_tone); }
    void OnClicked() override;

    const Tone& ShownTone() const { return IsInteractable() ? _tone : GREY; }
    void SetSunk(bool sunk);

    std::string _text;
    Tone _tone;
    float _radius;
    bool _silent = false;
    engine::Ref<ui::Image> _face;
    engine::Ref<ui::Image> _gloss;
    engine::Ref<ui::Rect> _content;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _label;
};

/// 248 x 76 with text of size 30; a small one is about Sized(128, 52).Font(20).
Button& AddButton(engine::SceneObject& parent, std::string name, std::string text, const Tone& tone = GREEN);
Button& AddRoundButton(engine::SceneObject& parent, std::string name, engine::Sprite icon,
                       const Tone& tone = BLUE, float size = 64);
Button& AddRoundButton(engine::SceneObject& parent, std::string name, engine::Figure icon,
                       const Tone& tone = BLUE, float size = 64);
/// A red cross named "close", at its parent's top right.
Button& AddCloseButton(engine::SceneObject& parent);
/// A blank face of 136 x 136 to put things on: a shop item, a side button.
Button& AddTile(engine::SceneObject& parent, std::string name, const Tone& tone = PAPER);
/// Only words, for "No thanks": MUTED on a card, WHITE over the dim.
Button& AddTextButton(engine::SceneObject& parent, std::string name, std::string text, Color color = MUTED);
/// Invisible and silent; fills its parent until it is placed.
ui::Button& AddTapArea(engine::SceneObject& parent, std::string name);

} // namespace game::theme
