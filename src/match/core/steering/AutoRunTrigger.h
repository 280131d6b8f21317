#pragma once

#include "engine/physics/Trigger.h"

namespace game {

/// A place where auto-running should stop: it speaks up in every physics step while something is inside.
class AutoRunTrigger final : public engine::Trigger {
public:
    using Trigger::Trigger;

    engine::Signal<> disableAutoRun;

private:
    void OnCreate() override {
        const auto raise = [this](engine::Collider&) { disableAutoRun.Fire(); };
        Entered.Connect(this, raise);
        Stayed.Connect(this, raise);
    }
};

} // namespace game
