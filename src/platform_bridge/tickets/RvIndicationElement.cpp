/*
 * Keeps one of two icons visible according to the ticket balance. It reads the balance on
 * enabling, since changes made while it was disabled were not heard, and then follows the balance
 * signal until it is disabled.
 */
#include "platform_bridge/tickets/RvIndicationElement.h"

#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {

void RvIndicationElement::Build() {
    Widget::Build();
    _videoIcon = theme::AddImage(Object(), "video", theme::VideoIcon()).Object();
    _ticketIcon = theme::AddImage(Object(), "ticket", theme::TicketIcon()).Object();
}

void RvIndicationElement::OnEnable() {
    UpdateState(CurrencyV2Controller::Tickets());
    CurrencyV2Controller::OnTicketsBalanceChanged.Connect(this, &RvIndicationElement::UpdateState);
}

void RvIndicationElement::OnDisable() {
    CurrencyV2Controller::OnTicketsBalanceChanged.Disconnect(this);
}

void RvIndicationElement::UpdateState(int ticketsAmount) {
    // Matches the rule in RvButtonBase::PaysWithTicket; the two must change together.
    const bool ticket = Configs().ticketsConfig.UsageAllowed() && ticketsAmount > 0;
    _ticketIcon->SetActive(ticket);
    _videoIcon->SetActive(!ticket);
}

} // namespace game
