#pragma once

#include "engine/ui/Widget.h"

namespace game {

namespace theme {
class Badge;
}

/// On the hole's belly screen, the way to the upgrade page: it pops the page up in the classic home, and in
/// the footer home leaves the belly and presses the Powerups tab a moment later. It wears a badge while an
/// upgrade is affordable.
class UpgradablePowerupsHoleBellyButton final
    : public engine::ui::Placeable<UpgradablePowerupsHoleBellyButton> {
public:
    /// Long enough for the belly screen to have gone.
    static constexpr float TAB_DELAY = 1.2f;

    void CALLBACK_BUTTON_Pressed();

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<theme::Badge> _badge;
};

} // namespace game
