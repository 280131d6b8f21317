#include "drive/EventLog.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "host/Haptics.h"
#include "host/NotificationCenter.h"
#include "host/java/JavaSide.h"
#include "host/sdk/Toruvan.h"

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
    NotificationCenter::Get().Scheduled.Connect(this, [this](const DeviceNotification& notification) {
        Note("notification", notification.title,
             {{"id", *notification.id}, {"time", notification.fireTime.ToRoundTripString()}});
    });
    JavaSide::Get().Called.Connect(this, [this](const JavaCall& call) {
        Note("java", call.method, {{"args", call.ArgumentsToJson()}});
    });
}

void EventLog::Note(std::string_view kind, std::string_view name, Json details) {
    details["kind"] = kind;
    details["name"] = name;
    _events.push_back(std::move(details));
}

} // namespace game::drive
