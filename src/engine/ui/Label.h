#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Text. It is as large as its text until it is given a width or a height; then the text shrinks to fit.
/// Its colour is that of the letters: of it, outlines and inline sprites take only the alpha.
class Label : public Placeable<Label, Graphic>, public Content {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    /// Also sets the colour.
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    /// On unbroken lines at the full font size.
    Vec2 PreferredSize() const { return TextLayout::Measure(_text, _style); }
    /// The text as set in the rectangle, counting from its bottom left corner.
    const TextLayout& Layout();

    Label& Tinted(Color color) { return SetColor(color), *this; }
    Label& Font(float size) { return SetFontSize(size), *this; }
    /// Within its rectangle: ui::LEFT, ui::TOP and so on.
    Label& Aligned(Vec2 alignment);
    /// Breaks lines at its width; it grows taller unless it has been given a height.
    Label& Wrapped(bool wraps = true);
    /// Shows tags as they are written: for text from a player or from configuration.
    Label& Literal(bool literal = true);

    void Paint(DrawList& list, Brush brush) override;

private:
    void Build() override { BuildFitted(); }
    void CopyTo(SceneObject& clone) const override;
    Vec2 Measure(std::optional<float> width) override;
    void Changed();

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
};

} // namespace engine::ui
