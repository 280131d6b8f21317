#include "devtools/cheats/CheatPanel.h"

namespace game {

namespace {

constexpr float BUTTON_SIDE = 48;

} // namespace

void CheatPanel::Build() {
    // A list row of the theme, made on its own object so that its parts are named under the row's name.
    Object().Add<ui::Image>(engine::Sprite::Rounded(16)).Tinted(theme::WELL);
    auto& row = Object().Add<ui::Stack>(ui::HORIZONTAL, 12).Padded({16, 0}).Aligned(ui::LEFT);
    _panelname = theme::AddText(row, "name", {}, 22).Literal().Aligned(ui::LEFT).Flexible();
    theme::AddButton(row, "minus", "-", theme::RED)
        .Sized(BUTTON_SIDE)
        .Font(28)
        .OnTap(this, &CheatPanel::MinusCallback);
    _panelAmount = theme::AddText(row, "amount", {}, 22).Literal().Wide(112);
    theme::AddButton(row, "plus", "+", theme::GREEN)
        .Sized(BUTTON_SIDE)
        .Font(28)
        .OnTap(this, &CheatPanel::AddCallBack);
}

void CheatPanel::FillIn(std::string n) {
    _panelname->SetText(std::move(n));
}

void CheatPanel::UpdateAmount(double d) {
    // A whole number without grouping; halves go to the even neighbour.
    _panelAmount->SetText(fmt::format("{:.0f}", d));
}

void CheatPanel::MinusCallback() {
    if (minusAction) {
        minusAction();
    }
}

void CheatPanel::AddCallBack() {
    if (addAction) {
        addAction();
    }
}

std::string CheatPanel::Name() const {
    return _panelname->Text();
}

std::string CheatPanel::Amount() const {
    return _panelAmount->Text();
}

} // namespace game
