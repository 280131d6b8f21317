#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "foundation/features/FeatureManager.h"
#include "home/HomeManager.h"
#include "progression/achievements/AchievementsPanel.h"

namespace game {

/// The panel over either home, and its button second in the right column, after the store's. The panel is
/// there only while the switch is on.
void AddAchievementsPanel(HomePlaces& places) {
    if (!FeatureManager::Config().Achievements || !places.sideRight) {
        return;
    }
    auto& panel = places.root.AddChild<AchievementsPanel>("achievementsPanel");
    auto& button = places.sideRight->Object().AddChild<AchievementsHomeButton>(
        "achievementsButton", [&panel] { panel.Initialize(); }, [&panel] { panel.SetExclamationBadge(); });
    panel.SetHomeButton(button);
    places.home.references.achievementsPanel = button.Object();
}

} // namespace game
