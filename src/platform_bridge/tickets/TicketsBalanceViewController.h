#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Sits on the ticket balance, and hides it at its start unless tickets can be bought, or spent and are held.
class TicketsBalanceViewController : public engine::Component {
    void OnStart() override;
};

} // namespace game
