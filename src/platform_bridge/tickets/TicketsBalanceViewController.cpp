#include "platform_bridge/tickets/TicketsBalanceViewController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "platform_bridge/tickets/RvButtonBase.h"

namespace game {

void TicketsBalanceViewController::OnStart() {
    Object().SetActive(Configs().ticketsConfig.PurchaseEnabled || RvButtonBase::PaysWithTicket());
}

} // namespace game
