#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Label.h"
#include "foundation/wallet/Currency.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// The numbers and words that rise from the player's hole.
class UIFloatingText final : public ui::Placeable<UIFloatingText> {
public:
    void ShowText(std::string text);
    /// With a plus sign and the currency's icon. Only coins, gems and candy canes have one.
    void ShowCurrency(const std::string& amount, CurrencyType type = CurrencyType::Coins);
    void ShowLevelUp(engine::Color color, bool isMaxLevel);
    /// `color` is the victim's; `count` is of the whole match, and `streak` is 1 for a lone kill.
    void ShowKill(engine::Color color, int count, int streak, int pts);

private:
    void Build() override;

    engine::Ref<engine::ObjectPool> _textPool;
    engine::Ref<ui::Label> _levelUpText;
    engine::Ref<ui::Label> _killText;
    std::size_t _floated = 0;
};

} // namespace game
