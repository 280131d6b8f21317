/*
 * Puts one currency's current balance on screen when enabled, then passes each BalanceChanged
 * signal to UpdateCurrencyValue, which counts and punches the label, until OnDisable disconnects
 * it.
 */
#include "foundation/wallet/CurrencyView.h"

#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyV2Controller.h"

namespace game {

void CurrencyView::Build() {
    Placeable::Build();
    _value = Object().Add<BalanceLabel>(_currencyType, _fontSize);
}

void CurrencyView::OnEnable() {
    if (_currencyType == CurrencyType::Tickets && !Configs().ticketsConfig.UsageEnabled) {
        SetVisible(false);
        return;
    }
    _value->Show(CurrencyV2Controller::GetCurrencyAmount(_currencyType));
    CurrencyV2Controller::BalanceChanged(_currencyType)->Connect(this, &CurrencyView::UpdateCurrencyValue);
}

void CurrencyView::OnDisable() {
    CurrencyV2Controller::BalanceChanged(_currencyType)->Disconnect(this);
}

void CurrencyView::SetPaused(bool paused) {
    // The flag is set before the update: unpausing catches up with whatever changed meanwhile,
    // while pausing makes that call return at once.
    _isPaused = paused;
    UpdateCurrencyValue(CurrencyV2Controller::GetCurrencyAmount(_currencyType));
}

void CurrencyView::UpdateCurrencyValue(int value) {
    if (_isPaused) {
        return;
    }
    if (value == _value->Shown()) {
        _value->Show(value); // A count to another value may be about to begin.
        return;
    }
    _value->CountTo(value, 0.5f);
    _value->Punch(0.25f, 0.25f);
}

} // namespace game
