#pragma once

#include "host/sdk/AnalyticsEvent.h"

#include <string_view>

namespace game {

/// Sends the generic events that any feature may have. Most go out twice: with properties to the game's own
/// analytics, and as one flat name, "click:Special_Offer", to GameAnalytics. The properties always hold the
/// game count and the first launch date, and a caller's own never replace those of the event.
class OptimizationCustomEventTrackerWrapper {
public:
    enum class MissionStatus { Started, Completed, Redeemed };
    using Text = std::string_view;

    OptimizationCustomEventTrackerWrapper() = delete;

    /// A click on a rewarded video goes out only in the flat form.
    static void TrackClickEvent(Text itemId, bool isRv, EventProperties parameters = {});
    static void TrackShowEvent(Text itemId, bool isRv, EventProperties parameters = {});
    static void TrackNewItem(Text itemId, Text itemType, Text source, EventProperties additionalParams = {});

    // The dashboards read all three as a "new_item" with a level.
    static void TrackLevelCompleted(Text level, EventProperties additionalParams = {});
    static void TrackFinishGame(Text level, EventProperties additionalParams = {}) {
        TrackLevelCompleted(level, std::move(additionalParams));
    }
    static void TrackStartGame(Text level) { TrackLevelCompleted(level); }

    /// A cost of 0 is left out, and so is the currency.
    static void TrackUpgradeEvent(Text itemId, int newLevel, std::int64_t cost = 0, Text currency = {});
    static void TrackMissionEvent(Text missionId, MissionStatus status);
    static void TrackCompleteMissionEvent(Text description);
    /// Has no flat form.
    static void TrackCustomEvent(Text eventName, EventProperties parameters = {},
                                 bool sendToGameAnalytics = true);
};

} // namespace game
