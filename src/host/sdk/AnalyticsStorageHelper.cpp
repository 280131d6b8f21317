/*
 * Keeps the match count, the launch count and the first launch date in the preferences, with no
 * state of its own. Changes to a count start from the clamped value that ReadCount gives, so a
 * damaged entry is mended by the next change.
 */
#include "host/sdk/AnalyticsStorageHelper.h"

#include "engine/storage/Preferences.h"

namespace game {

using engine::Preferences;

namespace {

constexpr std::string_view GAME_COUNT_KEY = "KAVRIN_ANALYTICS_GAME_COUNT";
constexpr std::string_view LAUNCH_COUNT_KEY = "KAVRIN_ANALYTICS_APP_LAUNCH_COUNT";
constexpr std::string_view FIRST_LAUNCH_KEY = "KAVRIN_ANALYTICS_FIRST_APP_LAUNCH_DATE";

/// A damaged save cannot make a count negative, or so large that adding to it overflows.
int ReadCount(std::string_view key) {
    return std::clamp(Preferences::GetInt(key), 0, 1'000'000'000);
}

} // namespace

int AnalyticsStorageHelper::GetGameCount() {
    return ReadCount(GAME_COUNT_KEY);
}

void AnalyticsStorageHelper::SetGameCount(int count) {
    Preferences::SetInt(GAME_COUNT_KEY, std::max(count, 0));
}

// The count as read stops at 1,000,000,000, because ReadCount caps whatever is stored above that.
void AnalyticsStorageHelper::IncrementGameCount() {
    SetGameCount(GetGameCount() + 1);
}

int AnalyticsStorageHelper::DecreaseGameCount() {
    SetGameCount(GetGameCount() - 1);
    // Read back instead of computed, so that a decrease from 0 gives 0 and not -1.
    return GetGameCount();
}

int AnalyticsStorageHelper::GetAppLaunchCount() {
    return ReadCount(LAUNCH_COUNT_KEY);
}

// Empty when the stored text does not parse as a date; RecordLaunch relies on this to tell a first
// launch.
std::optional<engine::DateTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() {
    return engine::DateTime::Parse(Preferences::GetString(FIRST_LAUNCH_KEY));
}

void AnalyticsStorageHelper::RecordLaunch() {
    Preferences::SetInt(LAUNCH_COUNT_KEY, GetAppLaunchCount() + 1);
    // Later launches leave a readable date alone and only raise the count.
    if (!GetFirstAppLaunchDate()) {
        Preferences::SetString(FIRST_LAUNCH_KEY, engine::DateTime::Now().ToRoundTripString());
    }
}

} // namespace game
