/*
 * Raises a stored session count at construction, and again when focus returns at least 30 minutes
 * after it was lost.
 */
#include "host/sdk/AnalyticsSessionManager.h"

#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"

namespace game {

using engine::Preferences;

namespace {

constexpr double SESSION_GAP_MINUTES = 30;

void BeginSession() {
    // The clamp keeps the addition from overflowing, and a stored -5 leads to 1.
    const int past =
        std::clamp(Preferences::GetInt(AnalyticsSessionManager::SESSION_COUNT_KEY), 0, 1'000'000'000);
    Preferences::SetInt(AnalyticsSessionManager::SESSION_COUNT_KEY, past + 1);
}

} // namespace

AnalyticsSessionManager::AnalyticsSessionManager() {
    BeginSession();
    engine::Application::Get().FocusChanged.Connect(this, &AnalyticsSessionManager::OnFocusChanged);
}

int AnalyticsSessionManager::SessionCount() {
    return Preferences::GetInt(SESSION_COUNT_KEY, 1);
}

void AnalyticsSessionManager::OnFocusChanged(bool focused) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // Focus gained without an earlier loss starts nothing, so a launch is not counted twice.
    if (focused && _awaySince && now >= _awaySince->AddMinutes(SESSION_GAP_MINUTES)) {
        BeginSession();
    }
    _awaySince = focused ? std::nullopt : std::optional(now);
}

} // namespace game
