#pragma once

#include "engine/core/DateTime.h"

namespace game {

/// The counters that the SDK keeps across launches. They live in the preferences and need nothing else, so
/// they can be set before the SDK starts.
class AnalyticsStorageHelper {
public:
    /// Matches started since installation.
    static int GetGameCount();
    /// Never below 0.
    static void SetGameCount(int count);
    static void IncrementGameCount();
    /// Gives the new count.
    static int DecreaseGameCount();

    static int GetAppLaunchCount();
    /// In local time.
    static std::optional<engine::DateTime> GetFirstAppLaunchDate();
    static void RecordLaunch();
};

} // namespace game
