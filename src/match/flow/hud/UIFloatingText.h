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
    /// The "+N" texts of one kind (one suffix) that come within a moment of each other, shown as one.
    struct Burst {
        engine::Ref<ui::Label> label;
        float start = 0;
        double sum = 0;
        int decimals = 0;
        int count = 0;
        /// What follows the number: an icon, a percent sign.
        std::string suffix;
        float drift = 0;
    };

    void Build() override;
    void Float(ui::Label& label, std::string text, float drift, float weight);

    engine::Ref<engine::ObjectPool> _textPool;
    engine::Ref<ui::Label> _levelUpText;
    engine::Ref<ui::Label> _killText;
    std::size_t _floated = 0;
    /// One a kind at most.
    std::vector<Burst> _bursts;
};

} // namespace game
