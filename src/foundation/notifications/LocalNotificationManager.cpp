/*
 * Schedules a reminder at a delay from now if the stored permission is granted, on a channel that
 * is registered when the game gains focus.
 */
#include "foundation/notifications/LocalNotificationManager.h"

#include "foundation/features/FeatureManager.h"
#include "host/NotificationCenter.h"

namespace game {
namespace {

// Registration and scheduling must name the same channel.
constexpr const char* CHANNEL_ID = "reminders";

} // namespace

bool LocalNotificationManager::IsEnabled() const {
    return FeatureManager::Config().Store.IsEnabled();
}

void LocalNotificationManager::SendNotification(std::string title, std::string body, engine::TimeSpan delay) {
    if (HasNotificationAuthorization()) {
        NotificationCenter::Get().Schedule({.channel = CHANNEL_ID,
                                            .title = std::move(title),
                                            .body = std::move(body),
                                            .fireTime = engine::DateTime::Now() + delay});
    }
}

// Runs at each gain of focus, so a permission granted while the game runs leads to registration at
// the next one.
void LocalNotificationManager::OnFocusChanged(bool focused) {
    if (focused && IsEnabled() && HasNotificationAuthorization()) {
        NotificationCenter::Get().RegisterChannel({.id = CHANNEL_ID, .name = "Reminders"});
    }
}

} // namespace game
