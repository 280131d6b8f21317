#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <map>
#include <optional>
#include <string>

namespace game {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct DeviceNotification {
    /// None takes one that is not in use.
    std::optional<int> id;
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    /// Local.
    engine::DateTime fireTime;
};

/// The reminders that a phone would show while the game is closed. Here they are recorded and never shown.
class NotificationCenter : public engine::Service<NotificationCenter> {
public:
    /// `openedFrom` is the id of the notification that started the game.
    explicit NotificationCenter(std::optional<int> openedFrom = std::nullopt) : _openedFrom(openedFrom) {}

    /// The notification has its id by then.
    engine::Signal<const DeviceNotification&> Scheduled;
    engine::Signal<> CancelledAll;

    std::optional<int> OpenedFrom() const { return _openedFrom; }
    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }
    const std::map<int, DeviceNotification>& Pending() const { return _pending; }

    void RegisterChannel(const NotificationChannel& channel) { _channels[channel.id] = channel; }
    /// Replaces an earlier one of the same id.
    void Schedule(DeviceNotification notification);
    void CancelAll();

private:
    std::optional<int> _openedFrom;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, DeviceNotification> _pending;
};

} // namespace game
