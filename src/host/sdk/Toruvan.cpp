/*
 * Runs the SDK's services behind static functions that check for an instance before they touch
 * one. The constructor builds the services and counts the launch, then a delayed call delivers the
 * configuration and announces the start. Game events all pass through TrackCustomEvent, which
 * records them if the player allows it and raises the signal either way.
 */
#include "host/sdk/Toruvan.h"

#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "host/sdk/AnalyticsLog.h"
#include "host/sdk/AnalyticsSessionManager.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "host/sdk/PrivacySettings.h"
#include "host/sdk/debug/LogTracker.h"

namespace game {

namespace {

// The player's choice is stored under this name. Under a new name the old choice would no longer
// be found, and recording would be on again.
constexpr std::string_view ANALYTICS_CONSENT_KEY = "KAVRIN_ANALYTICS_CONSENT";

} // namespace

// Members are built in this order, so the log tracker is already listening while the others are
// constructed.
struct Toruvan::Services {
    LogTracker log;
    DalvunaManager dalvuna{engine::Application::DataFolder()};
    AnalyticsLog analytics{engine::Application::DataFolder()};
    AnalyticsSessionManager sessions;
};

Toruvan::Toruvan(RemoteConfiguration configuration) : _services(std::make_unique<Services>()) {
    AnalyticsStorageHelper::RecordLaunch();
    // Not at once: every component of the boot scene is created and started before any hears of this.
    engine::CallAfter(
        this, 0,
        [this, configuration = std::move(configuration)] {
            // The order matters: listeners can read configured items as soon as they are called,
            // and one that subscribes during the announcement is called at once because the flag
            // is already set.
            _services->dalvuna.Deliver(configuration);
            _started = true;
            _initFinished.Fire();
        },
        engine::TimeBase::Unscaled);
}

// Defined here because the unique pointer needs the complete Services to delete it, and the header
// only declares that type.
Toruvan::~Toruvan() = default;

// The signal is static, so a caller may subscribe before any instance exists and still hear of the
// start.
void Toruvan::SubscribeOnInitFinishedEvent(engine::Owner owner, Callback callback) {
    if (Exists() && Get()._started) {
        callback();
    } else {
        _initFinished.Connect(owner, std::move(callback));
    }
}

void Toruvan::OnGameStarted(std::string_view levelNumber, EventProperties eventProperties,
                            EventProperties eventContextProperties) {
    // Counted before it is read, so the event includes this game: after four games it says 5.
    // OnGameFinished reads without counting and repeats that number.
    AnalyticsStorageHelper::IncrementGameCount();
    eventProperties["level"] = std::string(levelNumber);
    eventProperties["game_count"] = AnalyticsStorageHelper::GetGameCount();
    TrackCustomEvent("game_start", std::move(eventProperties), {}, {}, std::move(eventContextProperties));
}

void Toruvan::OnGameFinished(bool levelComplete, float score, std::string_view levelNumber,
                             EventProperties eventProperties, EventProperties eventContextProperties) {
    eventProperties.insert({{"win", levelComplete},
                            {"score", score},
                            {"level", std::string(levelNumber)},
                            {"game_count", AnalyticsStorageHelper::GetGameCount()}});
    TrackCustomEvent("game_finish", std::move(eventProperties), {}, {}, std::move(eventContextProperties));
}

void Toruvan::TrackCustomEvent(std::string_view eventName, EventProperties eventProperties,
                               std::string_view type, Providers analyticsProviders,
                               EventProperties eventContextProperties) {
    if (analyticsProviders.empty()) {
        analyticsProviders.push_back(AnalyticsProvider::KavrinAnalytics);
    }
    const AnalyticsEvent event{std::string(eventName), std::move(eventProperties), std::string(type),
                               std::move(analyticsProviders), std::move(eventContextProperties)};
    if (Exists() && IsAnalyticsAllowed()) {
        Get()._services->analytics.Append(event);
    }
    EventTracked.Fire(event);
}

void Toruvan::SetCrashlyticsKey(std::string_view key, std::string_view value) {
    engine::Log::Info("{} = {}", key, value);
}

void Toruvan::ShowGDPRSettings(engine::Owner owner, Callback onSettingsClosed) {
    PrivacySettings& settings = PrivacySettings::Open();
    // An empty callback is not connected, since calling it as the page closes would throw. If the
    // page is already open, the callback joins those waiting on it.
    if (onSettingsClosed) {
        settings.Closed.Connect(owner, std::move(onSettingsClosed));
    }
}

bool Toruvan::IsAnalyticsAllowed() {
    return engine::Preferences::GetBool(ANALYTICS_CONSENT_KEY, true);
}

void Toruvan::SetAnalyticsAllowed(bool allowed) {
    // The choice is stored before the erasing, so events tracked from here on are not recorded.
    engine::Preferences::SetBool(ANALYTICS_CONSENT_KEY, allowed);
    if (!allowed && Exists()) {
        Get()._services->analytics.Erase();
    }
}

} // namespace game
