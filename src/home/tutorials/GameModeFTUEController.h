#pragma once

#include "home/tutorials/TutorialOverlay.h"

namespace game {

/// Points out the game-mode button once per install, from a number of games on: the home dims around it
/// until it is pressed, and its own action then runs as always.
class GameModeFTUEController : public engine::ui::Widget {
public:
    static constexpr std::string_view GAME_MODE_FTUE_SHOWN_KEY =
        "Kavrin.Optimization.GameModeFTUE.HasBeenShown";

    /// The button stays the caller's; the tutorial shows only while it is on screen.
    explicit GameModeFTUEController(engine::SceneObject& gameModeButton) : _gameModeButton(&gameModeButton) {}

    static bool HasBeenShown();
    static void SetHasBeenShown(bool shown);

    bool IsShowing() const;
    void CheckAndShow();
    void Show();
    void Hide();

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanShow() const;

    engine::Ref<engine::SceneObject> _overlay;
    engine::Ref<engine::SceneObject> _gameModeButton;
    TutorialHighlight _highlight;
};

} // namespace game
