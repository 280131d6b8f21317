/*
 * Answers the port by forwarding to the event's controller and reducing each owned skin to its
 * index and the rank stored with it. Without a controller the list of skins is empty.
 */
#include "liveops/seasonal_event/SeasonalEventAdapter.h"

#include "liveops/seasonal_event/SeasonalEventController.h"

namespace game {

bool SeasonalEventAdapter::IsPlayingSeasonalEventMap() const {
    return SeasonalEventController::IsPlayingSeasonalEventMap();
}

std::vector<SeasonalEventPort::UnlockedSkin> SeasonalEventAdapter::UnlockedSkins() const {
    std::vector<UnlockedSkin> owned;
    if (const SeasonalEventController* event = SeasonalEventController::Instance()) {
        for (const UnlockedSkinModel& skin : event->UnlockedSkins()) {
            owned.push_back({skin.skin.skinIndex, skin.atRank});
        }
    }
    return owned;
}

} // namespace game
