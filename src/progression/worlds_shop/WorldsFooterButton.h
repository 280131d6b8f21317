#pragma once

#include "engine/scene/Component.h"

namespace game {

class FooterButton;

/// Goes on the footer's Worlds tab: the tab opens and closes the worlds shop, stays locked until the shop has
/// first appeared, and carries a badge while a map can be bought.
class WorldsFooterButton : public engine::Component {
public:
    void CALLBACK_BUTTON_Open(int dir);
    void CALLBACK_BUTTON_Close(int dir);

private:
    void Build() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<FooterButton> _footerButton;
};

} // namespace game
