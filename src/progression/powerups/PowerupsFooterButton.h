#pragma once

#include "engine/scene/Component.h"
#include "home/footer/FooterButton.h"

namespace game {

/// The footer's Powerups tab: locked until the upgrades have come, then it opens the upgrade page and wears a
/// badge while an upgrade is affordable.
class PowerupsFooterButton : public engine::Component {
public:
    explicit PowerupsFooterButton(FooterButton& footerButton) : _footerButton(footerButton) {}

    void CALLBACK_BUTTON_Open(int dir);
    void CALLBACK_BUTTON_Close(int dir);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<FooterButton> _footerButton;
    /// Whether it listens to the badge: decided as it is enabled.
    bool _subscribed = false;
};

} // namespace game
