/*
 * Turns signals from the log, analytics, audio, haptics, notifications, videos and Java calls into
 * one ordered JSON list. The constructor hooks up errors alone and ListenToServices adds the rest.
 * Every handler ends in Note, which appends to the array that Take hands over and empties.
 */
#include "drive/EventLog.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "host/Haptics.h"
#include "host/NotificationCenter.h"
#include "host/java/JavaSide.h"
#include "host/sdk/Toruvan.h"
#include "platform_bridge/SDKManager.h"

namespace game::drive {

EventLog::EventLog() {
    engine::Log::Written.Connect(this, [this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            Note("error", line);
        }
    });
}

void EventLog::ListenToServices() {
    Toruvan::EventTracked.Connect(
        this, [this](const AnalyticsEvent& event) { Note("analytics", event.name, event.ToJson()); });
    engine::Audio::Get().Played.Connect(this, [this](const std::string& name) { Note("sound", name); });
    Haptics::Get().Played.Connect(this, [this](const std::string& name) { Note("haptic", name); });
    NotificationCenter& notifications = NotificationCenter::Get();
    notifications.Scheduled.Connect(this, [this](const DeviceNotification& notification) {
        Note("notification", notification.title,
             {{"body", notification.body},
              {"channel", notification.channel},
              {"id", *notification.id},
              {"time", notification.fireTime.ToRoundTripString()}});
    });
    notifications.CancelledAll.Connect(this, [this] { Note("notification", "cancel_all"); });
    SDKManager::VideoSettled.Connect(this, [this](const std::string& placement, VideoResult result) {
        // Indexed by the numeric value of VideoResult, so the order here must follow that enum;
        // at() throws for a value past the fourth.
        constexpr std::array RESULTS{"reward", "fail", "unready", "ticket"};
        Note("video", placement, {{"result", RESULTS.at(static_cast<std::size_t>(result))}});
    });
    JavaSide::Get().Called.Connect(this, [this](const JavaCall& call) {
        Note("java", call.method, {{"args", call.ArgumentsToJson()}});
    });
}

void EventLog::Note(std::string_view kind, std::string_view name, const Json& details) {
    Json event{{"kind", kind}, {"name", name}};
    // Without details the argument is a null Json, which update() would reject. Otherwise its keys
    // land beside kind and name, and would replace them if they were called the same.
    if (!details.is_null()) {
        event.update(details);
    }
    _events.push_back(std::move(event));
}

} // namespace game::drive
