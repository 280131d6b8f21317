/*
 * Passes the port's calls on to the score statics and to the live controller. With no controller,
 * the back key is reported as not taken.
 */
#include "liveops/belly/HoleBellyV2Adapter.h"

#include "liveops/belly/HoleBellyV2Controller.h"
#include "liveops/belly/HoleBellyV2Scores.h"

namespace game {

bool HoleBellyV2Adapter::IsV2Enabled() const {
    return HoleBellyV2Scores::IsEnabled();
}

void HoleBellyV2Adapter::TrackAdditionalScore(int points, const std::string& mapId) {
    HoleBellyV2Scores::TrackAdditionalScore(points, mapId);
}

bool HoleBellyV2Adapter::TakeBackKey() {
    HoleBellyV2Controller* belly = HoleBellyV2Controller::Instance.Get();
    return belly && belly->TakeBackKey();
}

} // namespace game
