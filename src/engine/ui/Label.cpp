/*
 * Keeps a text with its style, and sets it into the rectangle whenever the layout is asked for.
 * Changes therefore only need to invalidate the rectangle when its size follows the text.
 */
#include "engine/ui/Label.h"

namespace engine::ui {

Label::Label(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {
    _color = style.color;
}

void Label::CopyTo(SceneObject& clone) const {
    Label& copy = clone.Add<Label>(_text, _style).Tinted(_color);
    copy._effects = _effects;
    copy.SetEnabled(IsEnabled());
}

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Changed();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _color = style.color;
    Changed();
}

void Label::SetFontSize(float size) {
    _style.size = size;
    Changed();
}

Label& Label::Aligned(Vec2 alignment) {
    constexpr std::array ACROSS{TextAlign::Left, TextAlign::Center, TextAlign::Right};
    constexpr std::array UPWARD{VerticalAlign::Bottom, VerticalAlign::Middle, VerticalAlign::Top};
    // Shares 0, 0.5 and 1 pick entries 0, 1 and 2; others go to the nearest, as 0.3 does to the
    // centre.
    _style.align = ACROSS[RoundToInt(Clamp01(alignment.x) * 2)];
    _style.verticalAlign = UPWARD[RoundToInt(Clamp01(alignment.y) * 2)];
    return *this;
}

Label& Label::Wrapped(bool wraps) {
    _style.wrap = wraps;
    Changed();
    return *this;
}

Label& Label::Literal(bool literal) {
    _style.markup = !literal;
    Changed();
    return *this;
}

void Label::Changed() {
    if (GetRect().FitsContent(HORIZONTAL) || GetRect().FitsContent(VERTICAL)) {
        GetRect().InvalidateLayout();
    }
}

Vec2 Label::Measure(std::optional<float> width) {
    // Rounded up, so that text never shrinks or breaks to fit a box that was made for it.
    return glm::ceil(TextLayout::Measure(_text, _style, width > 0.0f ? *width : TextLayout::UNBOUNDED));
}

const TextLayout& Label::Layout() {
    // Opaque here, because Paint passes the alpha on through the brush.
    _style.color = _color.WithAlpha(1);
    // A rectangle squeezed below zero counts as empty.
    _layout.Set(_text, _style, glm::max(GetRect().Size(), Vec2(0)));
    return _layout;
}

void Label::Paint(DrawList& list, Brush brush) {
    // The letters already have their colour from the layout; tinting them again would multiply it
    // twice.
    brush.tint = WHITE.WithAlpha(brush.tint.a);
    list.Add(Layout(), GetRect().LocalArea().min, brush);
}

} // namespace engine::ui
