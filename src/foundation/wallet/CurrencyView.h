#pragma once

#include "foundation/wallet/BalanceLabel.h"

namespace game {

/// A plain balance that counts to each new value. The tickets' hides itself while tickets are not in use.
class CurrencyView : public engine::ui::Placeable<CurrencyView> {
public:
    /// Coins, gems or tickets.
    explicit CurrencyView(CurrencyType currencyType, float fontSize = 26)
        : _currencyType(currencyType), _fontSize(fontSize) {}

    /// While paused it ignores the wallet, so that a screen can play its own animation first.
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCurrencyValue(int value);

    CurrencyType _currencyType;
    float _fontSize;
    bool _isPaused = false;
    engine::Ref<BalanceLabel> _value;
};

} // namespace game
