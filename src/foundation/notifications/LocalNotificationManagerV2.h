#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/notifications/NotificationAuthorization.h"

namespace game {

/// Reminders for while the game is closed. Each start of the game cancels them all, so one is shown only to a
/// player who has stayed away for its whole delay. It survives scene loads.
class LocalNotificationManagerV2
    : public engine::SingletonMB<LocalNotificationManagerV2, NotificationAuthorization> {
public:
    LocalNotificationManagerV2() : SingletonMB("LocalNotificationManagerV2") {}

    bool IsEnabled() const { return true; }
    /// That notification's id, or empty.
    std::string AppWasOpenFromNotification() const;
    void CancelPendingNotifications();
    /// Only with the LocalNotification switch and its game count.
    void ScheduleNotification(std::string title, std::string body, engine::TimeSpan delay, int id);

private:
    void OnCreate() override;
};

} // namespace game
