#pragma once

#include "home/ports/TutorialPorts.h"
#include "progression/ports/HoleBellyScreenPort.h"

namespace game {

/// What the upgrade button inside the belly asks of it.
class HoleBellyScreenAdapter final : public HoleBellyScreenPort {
public:
    void PressBackButton() override;
};

/// When the belly's overlay is due, and what its close opens.
class HoleBellyTutorialAdapter final : public HoleBellyTutorialPort {
public:
    bool WantsTutorial() const override;
    /// The belly's tile on the home, when there is one.
    engine::ui::Rect* Target() const override;
    void PressBellyButton() override;
};

} // namespace game
