/*
 * Prepares the notification channel when it is created, reports a click if a notification opened
 * the game, and then clears what is pending. Later calls schedule reminders, provided that the
 * configuration switch is on and the required number of games has been played.
 */
#include "foundation/notifications/LocalNotificationManagerV2.h"

#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "host/NotificationCenter.h"

namespace game {
namespace {

constexpr const char* CHANNEL_ID = "channel_id";

} // namespace

// Reminders have to be scheduled after this has run, since its last step cancels whatever is
// pending.
void LocalNotificationManagerV2::OnCreate() {
    Object().KeepAcrossScenes();
    NotificationCenter::Get().RegisterChannel({.id = CHANNEL_ID,
                                               .name = "Default Channel",
                                               .description = "Generic notifications",
                                               .importance = NotificationChannel::Importance::High});
    if (const std::string id = AppWasOpenFromNotification(); !id.empty()) {
        // Opening the game from notification 3 is tracked as "local_notification_3".
        OptimizationCustomEventTrackerWrapper::TrackClickEvent("local_notification_" + id, false);
    }
    CancelPendingNotifications();
}

std::string LocalNotificationManagerV2::AppWasOpenFromNotification() const {
    const std::optional<int> id = NotificationCenter::Get().OpenedFrom();
    // Id 0 gives "0", which is not empty and so still counts as an opening; only a missing id
    // gives the empty string.
    return id ? std::to_string(*id) : "";
}

void LocalNotificationManagerV2::CancelPendingNotifications() {
    NotificationCenter::Get().CancelAll();
}

void LocalNotificationManagerV2::ScheduleNotification(std::string title, std::string body,
                                                      engine::TimeSpan delay, int id) {
    // When either condition fails, the reminder is dropped silently, not kept for later.
    if (FeatureManager::Config().LocalNotification &&
        OptimizationHelper::HasPlayed(Configs().localNotificationConfig.FirstTimeAppearance)) {
        // The delay counts from this call, not from the moment the player leaves the game.
        NotificationCenter::Get().Schedule({.id = id,
                                            .channel = CHANNEL_ID,
                                            .title = std::move(title),
                                            .body = std::move(body),
                                            .smallIcon = "small_icon",
                                            .fireTime = engine::DateTime::Now() + delay});
    }
}

} // namespace game
