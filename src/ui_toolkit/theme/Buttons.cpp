/*
 * Builds themed buttons from nested parts: the face holds the gloss and a content row with the
 * icon and the label. SetTone() turns the tone and the interactable state into colours and ends in
 * SetSunk(), which redraws the face and places the content. The Add functions, except the one for
 * tap areas, are presets of this one class.
 */
#include "ui_toolkit/theme/Buttons.h"

#include "ui_toolkit/buttons/QuibButton.h"
#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Pictures.h"
#include "ui_toolkit/theme/Texts.h"

namespace game::theme {

using namespace engine;

namespace {

constexpr float LIP = 7;
// Must stay below LIP, as a pressed face keeps an edge of LIP - SINK, here 3.
constexpr float SINK = 4;
constexpr float RADIUS = 22;
constexpr float GLOSS_INSET = 4;

} // namespace

void Button::Build() {
    _face = AddImage(*this, "face");
    // The gloss lies 4 inside the face, so its corner radius is 4 smaller to run parallel: 22
    // gives 18.
    const Shape gloss{.radius = std::max(_radius - GLOSS_INSET, 0.0f),
                      .color = WHITE.WithAlpha(0.4f),
                      .bottomColor = WHITE.WithAlpha(0)};
    _gloss =
        AddImage(*_face, "gloss", gloss).Fill({GLOSS_INSET, GLOSS_INSET - 1, GLOSS_INSET, GLOSS_INSET + LIP});
    _content = AddRow(*_face, "content", 10).Padded({8, 0}).GetRect();
    _icon = AddIcon(*_content, "icon").Hidden();
    // This empties _text; from here on the label holds the text.
    _label = AddWorldText(*_content, "label", std::move(_text), 30);
    Object().Add<QuibButton>(&_face->GetRect()).overridePixelPerfect = true;
    // Comes last because it restyles the face, the label and the icon, which must all exist.
    SetTone(_tone);
}

Button& Button::WithIcon(Sprite sprite, float size) {
    _icon->SetVisible(static_cast<bool>(sprite));
    _icon->Sized(size).SetSprite(std::move(sprite));
    // Gives the new sprite the outline and greyscale that fit the present state.
    SetTone(_tone);
    return *this;
}

Button& Button::WithVideo() {
    return WithIcon(VideoIcon(), _label->FontSize() * 1.3f);
}

Button& Button::Font(float size) {
    if (_label->Object().IsActiveSelf()) {
        // Keeps the icon in proportion to the text: 40 wide at size 30 becomes about 26.7 at size
        // 20. It needs the old font size, so it runs before the label changes. With a hidden label
        // the icon keeps its size.
        _icon->Sized(_icon->GetRect().Width() * size / _label->FontSize());
    }
    _label->SetFontSize(size);
    return *this;
}

Button& Button::Bare(Color color) {
    // The disabled face also tells SetTone() to leave the label's style alone, so the plain colour
    // survives later changes of tone or state.
    _face->SetEnabled(false);
    _gloss->SetVisible(false);
    _label->SetStyle(PlainStyle(_label->FontSize(), color));
    return *this;
}

void Button::SetTone(const Tone& tone) {
    _tone = tone;
    TextStyle style = _label->Style();
    if (_face->IsEnabled()) {
        // Judges the tone on show, so a paper button that is not interactable is coloured by GREY.
        const bool onPaper = ShownTone().base == PAPER.base;
        style.color = onPaper ? NAVY : WHITE;
        style.outlineColor = style.shadowColor = onPaper ? CLEAR : ShownTone().ink;
        _label->SetStyle(style);
    }
    Sprite icon = _icon->GetSprite();
    // Only a drawn shape has an outline to recolour; any other sprite is set back as it was.
    if (auto* glyph = icon.As<Shape>()) {
        glyph->outlineColor = ShownTone().ink;
    }
    _icon->SetSprite(icon);
    _icon->Effects().greyscale = IsInteractable() ? 0 : 1;
    SetSunk(false);
}

void Button::SetSunk(bool sunk) {
    const float sink = sunk ? SINK : 0;
    // Pressed, the top drops by 4 while the edge shrinks from 7 to 3, so the bottom of the button
    // stays where it is.
    _face->Fill({0, sink, 0, 0}).SetSprite(Raised(ShownTone(), _radius, LIP - sink));
    _content->Fill({0, 0, 0, LIP - sink});
}

void Button::OnClicked() {
    if (!_silent) {
        AnyClicked.Fire();
    }
    ui::Button::OnClicked();
}

Button& AddButton(SceneObject& parent, std::string name, std::string text, const Tone& tone) {
    return parent.AddChild<Button>(std::move(name), std::move(text), tone, RADIUS).Sized(248, 76);
}

Button& AddRoundButton(SceneObject& parent, std::string name, Sprite icon, const Tone& tone, float size) {
    auto& button =
        parent.AddChild<Button>(std::move(name), "", tone, FULLY_ROUND).Sized(size, size + LIP / 2);
    button.TextLabel().Hidden();
    return button.WithIcon(std::move(icon), size * 0.56f);
}

Button& AddRoundButton(SceneObject& parent, std::string name, Figure icon, const Tone& tone, float size) {
    return AddRoundButton(parent, std::move(name), Glyph(icon), tone, size);
}

Button& AddCloseButton(SceneObject& parent) {
    return AddRoundButton(parent, "close", Figure::Cross, RED, 56).Free().At(ui::TOP_RIGHT, {-16, -16});
}

Button& AddTile(SceneObject& parent, std::string name, const Tone& tone) {
    return AddButton(parent, std::move(name), "", tone).Sized(136);
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string text, Color color) {
    // Bare() builds its plain style from the label's current size, which Font() has just set to
    // 22.
    return AddButton(parent, std::move(name), std::move(text)).Tall(48).Font(22).Bare(color);
}

ui::Button& AddTapArea(SceneObject& parent, std::string name) {
    return parent.AddChild<ui::Button>(std::move(name));
}

} // namespace game::theme
