#pragma once

#include "platform_bridge/tickets/RvButtonBase.h"

namespace game {

class RvForSpecialModePopupController;
class SpecialModeSideButton;

/// Keeps the home's side button of the special mode up to date while the offer window runs, on every change
/// of the game's state, and pays for its tap with a ticket or a video: the mode of the last popup, at once.
/// The window stays open, so another video buys another such match until it ends.
class RvForSpecialModeHomeButtonController final : public RvButtonBase {
public:
    RvForSpecialModeHomeButtonController(RvForSpecialModePopupController& popup,
                                         SpecialModeSideButton* button);

    void CheckAndShow();
    void EnableContent();
    void DisableContent();
    /// The mode that the window offers.
    int GetMode() const;

    void CALLBACK_BUTTON_WatchRv();
    void OnVideoRewarded(bool rewarded);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool MayShow() const;

    engine::Ref<RvForSpecialModePopupController> _popup;
    engine::Ref<SpecialModeSideButton> _button;
};

} // namespace game
