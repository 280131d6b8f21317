#pragma once

#include "engine/core/Port.h"
#include "engine/ui/Rect.h"

namespace game {

/// The home's column of side offers. Without it a side button stays where the home put it.
class ActiveOfferStackPort : public engine::Port<ActiveOfferStackPort> {
public:
    /// Lower orders stand higher; the special offers' buttons are 0.
    virtual void AddOffer(engine::ui::Rect& /*offerParent*/, int /*order*/) {}
    virtual void RemoveOffer(engine::ui::Rect& /*offerParent*/) {}
};

} // namespace game
