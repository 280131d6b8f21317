#pragma once

#include "engine/scene/SingletonMB.h"

namespace game::theme {
class Popup;
}

namespace game::endless {

/// On a canvas of its own: the one-time overlay that tells a player what the home's endless button opens. Its
/// key is written when it is closed, not when it shows, so a player who leaves without closing it sees it
/// again.
class EndlessModeFTUEPopup final : public engine::SingletonMB<EndlessModeFTUEPopup> {
public:
    static constexpr const char* HOLE_SHOWN_KEY = "INC_ENDLESS_FTUE_BTN";

    static bool TutorialHasBeenShown();
    static void SetTutorialHasBeenShown(bool shown);

    void Show();
    /// The overlay's close control.
    void Hide();
    bool IsShowing = false;

private:
    void Build() override;

    engine::Ref<theme::Popup> overlay;
};

} // namespace game::endless
