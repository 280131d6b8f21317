#pragma once

#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

/// A label is as large as its text. In a row or a column that is too narrow it shrinks by itself; anywhere
/// else, give text that can be long a width with Wide or FillWidth.
namespace game::theme {

/// Text shrinks to fit, but never below this.
inline constexpr float MIN_FONT_SIZE = 14;

/// For cards.
constexpr engine::TextStyle PlainStyle(float size, Color color = NAVY) {
    return {.size = size, .color = color, .minSize = std::min(size, MIN_FONT_SIZE)};
}

/// White in a dark outline: reads on anything.
constexpr engine::TextStyle OutlinedStyle(float size, Color ink = NAVY) {
    return {.size = size,
            .outline = 0.1f,
            .outlineColor = ink,
            .shadowColor = ink,
            .minSize = std::min(size, MIN_FONT_SIZE)};
}

/// For letters in a dark outline that take their colour from a skin: paler, if it is too dark to be read.
Color Legible(Color color);

// Navy, for cards.
ui::Label& AddHeading(engine::SceneObject& parent, std::string name, std::string text = {}, float size = 32);
ui::Label& AddText(engine::SceneObject& parent, std::string name, std::string text = {}, float size = 22);
ui::Label& AddCaption(engine::SceneObject& parent, std::string name, std::string text = {}, float size = 17);
/// As wide as its parent, and as tall as its lines need.
ui::Label& AddParagraph(engine::SceneObject& parent, std::string name, std::string text = {},
                        float size = 22);

// Outlined, for the world, a backdrop or the dim.
ui::Label& AddWorldText(engine::SceneObject& parent, std::string name, std::string text = {},
                        float size = 28);
/// Large, in gold.
ui::Label& AddTitle(engine::SceneObject& parent, std::string name, std::string text = {}, float size = 56);

} // namespace game::theme
