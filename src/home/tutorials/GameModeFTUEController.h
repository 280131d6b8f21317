#pragma once

#include "home/tutorials/OneTimeTutorial.h"

namespace game {

/// Points out the game-mode button once per install, from a number of games on: the home dims around it
/// until it is pressed, and its own action then runs as always.
class GameModeFTUEController : public OneTimeTutorial {
public:
    static constexpr std::string_view GAME_MODE_FTUE_SHOWN_KEY =
        "Kavrin.Optimization.GameModeFTUE.HasBeenShown";

    /// The button stays the caller's; the tutorial shows only while it is on screen.
    explicit GameModeFTUEController(engine::SceneObject& gameModeButton)
        : OneTimeTutorial(GAME_MODE_FTUE_SHOWN_KEY), _gameModeButton(&gameModeButton) {}

    static bool HasBeenShown() { return ReadShown(GAME_MODE_FTUE_SHOWN_KEY); }
    static void SetHasBeenShown(bool shown) { WriteShown(GAME_MODE_FTUE_SHOWN_KEY, shown); }

    void Show() override;
    /// The highlighted button was pressed; the game state is left to its own action.
    void Hide() override;

private:
    void Build() override;
    bool IsDue() const override;

    engine::Ref<engine::SceneObject> _gameModeButton;
};

} // namespace game
