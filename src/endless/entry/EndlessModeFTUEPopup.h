#pragma once

#include "engine/scene/SingletonMB.h"

namespace engine::ui {
class Rect;
class Stack;
} // namespace engine::ui

namespace game::endless {

/// The one-time overlay that tells a player what the home's endless button opens: a note by the button, on a
/// canvas of its own, in sight while the home is in front, that leaves the rest of the home free to use. Its
/// key is written when it is closed, not when it shows, so a player who leaves without closing it sees it
/// again.
class EndlessModeFTUEPopup final : public engine::SingletonMB<EndlessModeFTUEPopup> {
public:
    static constexpr const char* HOLE_SHOWN_KEY = "INC_ENDLESS_FTUE_BTN";

    static bool TutorialHasBeenShown();
    static void SetTutorialHasBeenShown(bool shown);

    /// The note stands by the button whose rectangle this is.
    void SetAnchor(engine::ui::Rect& anchor);
    void Show();
    /// The overlay's close control.
    void Hide();
    bool IsShowing = false;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Out of sight under any other screen of the home.
    void FollowState();
    void OnLateUpdate() override;

    engine::Ref<engine::ui::Stack> overlay;
    engine::Ref<engine::ui::Rect> _anchor;
    bool _listening = false;
};

} // namespace game::endless
