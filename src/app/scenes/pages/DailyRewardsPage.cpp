#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/daily_rewards/DailyHomeScreenBtn.h"
#include "home/daily_rewards/DailyRewardsPanel.h"

namespace game {

/// The calendar of daily prizes over either home, in whichever version runs, and its button in the left
/// column. Neither is there while the calendar stands aside.
void AddDailyRewards(HomePlaces& places) {
    for (DailyRewardsPanel::Version version :
         {DailyRewardsPanel::Version::First, DailyRewardsPanel::Version::Second}) {
        if (!DailyRewardsPanel::IsLive(version)) {
            continue;
        }
        auto& panel = places.root.AddChild<DailyRewardsPanel>("dailyRewards", version, places.home);
        if (!places.sideLeft) {
            return;
        }
        auto& button = places.sideLeft->Object().AddChild<DailyHomeScreenBtn>(
            "dailyRewardsButton", [&panel] { panel.Initialize(); },
            [&panel] { return panel.OpensByItself(); });
        if (version == DailyRewardsPanel::Version::First) {
            places.home.references.dailyButton = button.Object();
        }
        return;
    }
}

} // namespace game
