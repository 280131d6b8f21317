/*
 * Fills one debug page with headers, labels and buttons, and keeps each label's text function so
 * that Refresh can call it again. Consecutive buttons share a grid; a header or label drops the
 * reference to it, so the next button starts a new grid below.
 */
#include "host/sdk/debug/DebugScreen.h"

#include "ui_toolkit/theme/Theme.h"

namespace game {

void DebugScreen::CreateHeader(std::string text) {
    _buttons = nullptr;
    theme::AddHeading(Object(), "header", std::move(text), 24)
        .Literal()
        .Aligned(ui::BOTTOM_LEFT)
        .FillWidth()
        .Tall(40);
}

void DebugScreen::CreateButton(const std::string& title, std::function<void()> action) {
    if (!_buttons) {
        _buttons = theme::AddGrid(Object(), "buttons", 2, {232, 52}, 8).At(ui::LEFT);
    }
    theme::AddButton(*_buttons, title, title, theme::BLUE).Fill().Font(20).OnTap(this, std::move(action));
}

void DebugScreen::CreateLabel(TextSource text, std::string name) {
    _buttons = nullptr;
    ui::Label& label = theme::AddParagraph(Object(), std::move(name), text(), 18).Literal().Aligned(ui::LEFT);
    // The function is moved only now, after it has supplied the first text.
    _labels.push_back({label, std::move(text)});
}

void DebugScreen::Refresh() {
    for (const auto& [label, text] : _labels) {
        label->SetText(text());
    }
}

} // namespace game
