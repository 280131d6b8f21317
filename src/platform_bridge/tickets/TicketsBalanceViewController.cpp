/*
 * Decides once, at the start, whether its object shows; a later change of balance does not repeat
 * the check.
 */
#include "platform_bridge/tickets/TicketsBalanceViewController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyV2Controller.h"

namespace game {

void TicketsBalanceViewController::OnStart() {
    Object().SetActive(Configs().ticketsConfig.BalanceOfUse(CurrencyV2Controller::Tickets()));
}

} // namespace game
