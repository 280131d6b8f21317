/*
 * Keeps one button per booster kind and shows those the player still has. A tap applies the buff
 * through the core, whose update signal then refreshes the buttons.
 */
#include "match/flow/hud/UIBuffsPanel.h"

#include "match/core/boosters/BuffsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// Button i belongs to entry i here, since Build and UpdateButtons both walk this array.
constexpr std::array KINDS{BuffType::Speed, BuffType::Magnet, BuffType::Size, BuffType::Shrink};

} // namespace

void UIBuffsPanel::Build() {
    Object().Add<ui::Stack>(ui::HORIZONTAL, 12);
    for (const BuffType type : KINDS) {
        auto& button =
            theme::AddRoundButton(*this, "booster", BuffsListConfig::Get(type)->Icon(), theme::PURPLE);
        _buttons.emplace_back(button.OnTap(this, [this, type] { _core->ApplyBuff(type); }).Hidden());
    }
}

// Needed before any tap or update, as both use `_core`. The buttons must already be built, because
// the update at the end indexes them.
void UIBuffsPanel::Initialize(BuffsController& core) {
    _core = core;
    core.OnBuffsUpdate.Connect(this, &UIBuffsPanel::UpdateButtons);
    UpdateButtons();
}

void UIBuffsPanel::UpdateButtons() {
    const std::vector<BuffType> left = _core->GetBuffTypes();
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        _buttons[i]->SetVisible(std::ranges::count(left, KINDS[i]) > 0);
    }
}

} // namespace game
