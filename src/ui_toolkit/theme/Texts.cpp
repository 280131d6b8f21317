/*
 * Makes labels in two families: plain navy ones for cards and outlined ones for everything else.
 * Each function picks a style, adjusts it and hands it to a new label. Legible stands apart and
 * only works out a colour.
 */
#include "ui_toolkit/theme/Texts.h"

namespace game::theme {

using namespace engine;

Color Legible(Color color) {
    constexpr float LEAST_BRIGHTNESS = 0.72f;
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    if (brightness >= LEAST_BRIGHTNESS) {
        return color;
    }
    // Brightness rises evenly along the way to white, so this share lands exactly on the least
    // brightness. Pure blue has 0.11: (0.72 - 0.11) / (1 - 0.11) = 0.685 of the way gives 0.72.
    // Alpha is kept.
    return Lerp(color, WHITE.WithAlpha(color.a), InverseLerp(brightness, 1, LEAST_BRIGHTNESS));
}

ui::Label& AddHeading(SceneObject& parent, std::string name, std::string text, float size) {
    TextStyle style = PlainStyle(size);
    style.bold = true;
    return parent.AddChild<ui::Label>(std::move(name), std::move(text), style);
}

ui::Label& AddText(SceneObject& parent, std::string name, std::string text, float size) {
    return parent.AddChild<ui::Label>(std::move(name), std::move(text), PlainStyle(size));
}

ui::Label& AddCaption(SceneObject& parent, std::string name, std::string text, float size) {
    return AddText(parent, std::move(name), std::move(text), size).Tinted(MUTED);
}

ui::Label& AddParagraph(SceneObject& parent, std::string name, std::string text, float size) {
    // Wrapping needs a width to break lines at, which the parent provides.
    return AddText(parent, std::move(name), std::move(text), size).Wrapped().FillWidth();
}

ui::Label& AddWorldText(SceneObject& parent, std::string name, std::string text, float size) {
    return parent.AddChild<ui::Label>(std::move(name), std::move(text), OutlinedStyle(size));
}

ui::Label& AddTitle(SceneObject& parent, std::string name, std::string text, float size) {
    TextStyle style = OutlinedStyle(size);
    style.color = Color::Hex(0xFFF8B8);
    style.bottomColor = GOLD.base;
    style.bold = true;
    return parent.AddChild<ui::Label>(std::move(name), std::move(text), style);
}

} // namespace game::theme
