#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "foundation/wallet/Currency.h"

namespace game {

/// A currency's icon and a number, which can count and pop. It knows nothing of the wallet.
class BalanceLabel : public engine::ui::Placeable<BalanceLabel> {
public:
    BalanceLabel(CurrencyType currency, float fontSize) : _currency(currency), _fontSize(fontSize) {}

    int Shown() const { return _shown; }
    /// Both end a count that is running.
    void Show(int balance);
    void CountTo(int balance, float seconds);
    void Punch(float growSeconds, float shrinkSeconds);
    engine::ui::Label& TextLabel() const { return *_label; }

private:
    void Build() override;
    void Write(int balance);

    CurrencyType _currency;
    float _fontSize;
    int _shown = 0;
    engine::Ref<engine::ui::Label> _label;
    engine::Tween _count;
};

} // namespace game
