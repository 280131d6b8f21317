#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/notifications/NotificationAuthorization.h"

namespace game {

/// The earlier notification manager, without ids or icons; the game sends nothing through it. It survives
/// scene loads.
class LocalNotificationManager
    : public engine::SingletonMB<LocalNotificationManager, NotificationAuthorization> {
public:
    LocalNotificationManager() : SingletonMB("LocalNotificationManager") {}

    bool IsEnabled() const;
    /// Only with the player's permission.
    void SendNotification(std::string title, std::string body, engine::TimeSpan delay);

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnFocusChanged(bool focused) override;
};

} // namespace game
