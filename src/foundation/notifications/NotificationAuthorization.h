#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace game {

/// Base of both notification managers: the player's permission, which they share.
class NotificationAuthorization : public engine::Component {
public:
    static constexpr std::string_view NOTIFICATION_AUTHORIZATION_KEY = "Local_Notification_Authorization";

    /// False for good once the player has refused.
    static bool CanAskForNotificationAuthorization();
    static bool HasNotificationAuthorization();
    static void SetHasNotificationAuthorization(bool granted);

    /// Asks, unless the player has already answered.
    void TryRequestAuthorization();

protected:
    /// `logName` starts its log lines.
    explicit NotificationAuthorization(const char* logName) : _logName(logName) {}

private:
    static engine::Routine RequestAuthorization(std::function<void(bool granted)> callback);
    void RecordAnswer(bool granted) const;

    const char* _logName;
};

} // namespace game
