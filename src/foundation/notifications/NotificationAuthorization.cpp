/*
 * Keeps the player's answer as one stored integer, which static methods read, so both managers see
 * the same state. A request runs as a routine and hands its answer to RecordAnswer, which stores
 * and saves it.
 */
#include "foundation/notifications/NotificationAuthorization.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

using engine::Preferences;

// Neither granted nor refused, so a request may still be made.
constexpr int NEVER_ASKED = 0;
constexpr int GRANTED = 1;
constexpr int REFUSED = -1;

} // namespace

bool NotificationAuthorization::CanAskForNotificationAuthorization() {
    return Preferences::GetInt(NOTIFICATION_AUTHORIZATION_KEY) != REFUSED;
}

bool NotificationAuthorization::HasNotificationAuthorization() {
    return Preferences::GetInt(NOTIFICATION_AUTHORIZATION_KEY) == GRANTED;
}

// False is stored as NEVER_ASKED, so a later request stays possible, whereas RecordAnswer stores
// REFUSED and rules it out.
void NotificationAuthorization::SetHasNotificationAuthorization(bool granted) {
    Preferences::SetInt(NOTIFICATION_AUTHORIZATION_KEY, granted ? GRANTED : NEVER_ASKED);
}

void NotificationAuthorization::TryRequestAuthorization() {
    if (CanAskForNotificationAuthorization() && !HasNotificationAuthorization()) {
        StartRoutine(RequestAuthorization([this](bool granted) { RecordAnswer(granted); }));
    }
}

// The answer comes a frame later, so the permission is not yet there when TryRequestAuthorization
// returns. The callback is taken by value because it must outlive that wait.
engine::Routine NotificationAuthorization::RequestAuthorization(std::function<void(bool granted)> callback) {
    // This platform has no question to put to the player.
    co_await engine::NextFrame();
    callback(true);
}

void NotificationAuthorization::RecordAnswer(bool granted) const {
    Preferences::SetInt(NOTIFICATION_AUTHORIZATION_KEY, granted ? GRANTED : REFUSED);
    engine::Log::Info("[{}] {}", _logName,
                      granted ? "Notification auth granted" : "Did not receive notification auth");
    Preferences::Save();
}

} // namespace game
