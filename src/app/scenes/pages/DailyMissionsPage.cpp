#include "app/scenes/pages/Pages.h"

#include "home/footer/FooterController.h"
#include "progression/daily_missions/DailyMissionsPageController.h"

namespace game {

void AddDailyMissions(HomePlaces& places) {
    // Only the footer has a way to the page: its Stickers tab, whose component asks for it through its port.
    if (places.footer) {
        places.root.AddChild<DailyMissionsPageController>("dailyMissions");
    }
}

} // namespace game
