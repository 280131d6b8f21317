#pragma once

#include "engine/scene/Component.h"
#include "home/footer/FooterButton.h"

namespace game {

class FooterController;
class HomePlay;

/// The Play tab: the home itself. Pressed again on the reworked main screen, it plays.
class PlayFooterButton : public engine::Component {
public:
    PlayFooterButton(FooterController& footerController, HomePlay& homePlay)
        : _footerController(footerController), _homePlay(homePlay) {}

    void CALLBACK_BUTTON_Open();
    void CALLBACK_BUTTON_AlreadySelected();

private:
    void OnCreate() override;

    engine::Ref<FooterController> _footerController;
    engine::Ref<HomePlay> _homePlay;
};

/// The Stickers tab, which is the daily missions' when they are enabled, and the sticker album's otherwise.
/// Until one of them has come it is locked.
class StickerCollectionsFooterButton : public engine::Component {
public:
    explicit StickerCollectionsFooterButton(FooterButton& footerButton) : _footerButton(footerButton) {}

    void CALLBACK_BUTTON_Open(int dir);
    void CALLBACK_BUTTON_Close(int dir);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ShowsMissions() const;

    engine::Ref<FooterButton> _footerButton;
};

} // namespace game
