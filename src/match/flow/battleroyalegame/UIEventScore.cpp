/*
 * Keeps a count of chests and shows it beside an icon, as in "X 3". Init lowers the listed objects
 * by 40 to make room, and does so again on each call; IncrementScore needs eatChest to be set
 * beforehand.
 */
#include "match/flow/battleroyalegame/UIEventScore.h"

#include "match/flow/hud/UIEventChest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::battleroyalegame {

using namespace engine;

namespace {

constexpr float HEIGHT = 40;

} // namespace

void UIEventScore::Build() {
    Sized(136, HEIGHT).Hidden();
    _txtChestCount = theme::AddCounter(*this, "count", ChestIcon()).Fill();
    _txtChestCount->Icon().Sized(HEIGHT);
}

void UIEventScore::Init() {
    for (const auto& object : onScreenMoveUI) {
        ui::Rect& rect = *object->Get<ui::Rect>();
        rect.SetAnchoredY(rect.AnchoredPosition().y - HEIGHT);
    }
    ShowCount();
}

void UIEventScore::IncrementScore() {
    eatChest->Show();
    ++_points;
    ShowCount();
}

void UIEventScore::ShowCount() {
    _txtChestCount->SetText("X " + std::to_string(_points));
}

} // namespace game::battleroyalegame
