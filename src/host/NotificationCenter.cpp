#include "host/NotificationCenter.h"

namespace game {

void NotificationCenter::Schedule(DeviceNotification notification) {
    if (!notification.id) {
        // Below zero, where no caller's own id lies.
        notification.id = std::min(_pending.empty() ? 0 : _pending.begin()->first, 0) - 1;
    }
    _pending[*notification.id] = notification;
    Scheduled.Fire(notification);
}

void NotificationCenter::CancelAll() {
    _pending.clear();
    CancelledAll.Fire();
}

} // namespace game
