#pragma once

#include "engine/core/Port.h"

namespace game {

/// The hole's belly screen, which sits above the power-ups. Absent, there is no belly to leave.
class HoleBellyScreenPort : public engine::Port<HoleBellyScreenPort> {
public:
    /// Leaves the belly screen as its own back button does.
    virtual void PressBackButton() {}
};

} // namespace game
