#pragma once

#include "engine/motion/Routine.h"
#include "home/widgets/HomeSideButton.h"

namespace game::theme {
class ProgressBar;
}

namespace game::endless {

class EndlessModeFTUEPopup;

/// The home's way into the endless mode, in a column of side buttons: the endless level and its progress,
/// read from the saved keys. Shown from `EndlessModeConfig.FirstTimeAppearance` games while the mode is
/// switched on; the checks run once, as the home starts.
class EndlessModeButton final : public HomeSideButton {
public:
    EndlessModeButton();
    /// The one-time overlay that the button opens on its first appearance.
    void SetTutorial(EndlessModeFTUEPopup& popup);

    /// Whether the mode is switched on and enough games have been played.
    static bool IsLive();
    /// The level bar's fill and the level's text, as the saved keys give them.
    static float SavedProgress();
    static std::string LevelText();

    /// The button's press; a second press while loading is ignored.
    void LoadEndlessHole();

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine ShowTutorial();

    engine::Ref<theme::ProgressBar> levelSlider;
    engine::Ref<EndlessModeFTUEPopup> ftuePopup;
    bool _loadingStarted = false;
};

} // namespace game::endless
