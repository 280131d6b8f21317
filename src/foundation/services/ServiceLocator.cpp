/*
 * Gathers small services behind static calls: play and launch counters, purchase flags, power-up
 * pictures, the square promotion and local notifications. Counters and flags are passed straight
 * to the analytics helpers or the preferences, so no copy of them is held here. The state kept
 * here is a cache of rendered icons and one cancel flag that the delayed promotion shows share. A
 * delayed show hangs on Instance and comes back into the same method once its time is up.
 */
#include "foundation/services/ServiceLocator.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/model/Models.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/LocalNotificationManagerV2.h"
#include "foundation/ports/FoundationEvents.h"
#include "host/sdk/AnalyticsSessionManager.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "host/sdk/Toruvan.h"

#include <map>

namespace game {
namespace {

using engine::Preferences;

constexpr std::string_view DOUBLE_CURRENCIES_KEY = "Kavrin.Optimization.Store.doubleCurrencies";
constexpr std::string_view NO_HALF_TIME_KEY = "Kavrin.Optimization.nohalftime";
constexpr int FIRST_NOTIFICATION_ID = 200;
/// In the order of PowerUpType, from Bigger on.
constexpr std::array POWER_UP_MODELS{"powerup_bigger", "powerup_shrink", "powerup_magnet", "powerup_speed",
                                     "powerup_moretime"};

engine::Static<std::map<PowerUpType, engine::Sprite>> powerUpIcons;

/// One flag for all pending shows: a later delayed show revives those that a hide had cancelled.
engine::Static<bool> cancelSquarePromoShow;

} // namespace

int ServiceLocator::GetGameCount() {
    return AnalyticsStorageHelper::GetGameCount();
}

void ServiceLocator::IncreaseGameCount() {
    AnalyticsStorageHelper::IncrementGameCount();
}

void ServiceLocator::DecreaseGameCount() {
    AnalyticsStorageHelper::DecreaseGameCount();
}

int ServiceLocator::GetAppLaunchCount() {
    return AnalyticsStorageHelper::GetAppLaunchCount();
}

std::optional<engine::DateTime> ServiceLocator::GetFirstAppLaunchDate() {
    return AnalyticsStorageHelper::GetFirstAppLaunchDate();
}

int ServiceLocator::GetSessionCount() {
    return AnalyticsSessionManager::SessionCount();
}

void ServiceLocator::IncreaseSessionCount() {
    Preferences::AddToInt(AnalyticsSessionManager::SESSION_COUNT_KEY, 1, 1);
}

void ServiceLocator::DecreaseSessionCount() {
    Preferences::AddToInt(AnalyticsSessionManager::SESSION_COUNT_KEY, -1, 1);
}

bool ServiceLocator::DoubleCurrenciesPurchased() {
    return Preferences::GetBool(DOUBLE_CURRENCIES_KEY);
}

void ServiceLocator::SetDoubleCurrenciesPurchased(bool purchased) {
    Preferences::SetBool(DOUBLE_CURRENCIES_KEY, purchased);
}

bool ServiceLocator::NoHalfTimePurchased() {
    return Preferences::GetBool(NO_HALF_TIME_KEY);
}

void ServiceLocator::SetNoHalfTimePurchased(bool purchased) {
    Preferences::SetBool(NO_HALF_TIME_KEY, purchased);
    // Fired after the write, so a listener that reads the flag back gets the new value.
    OnHalfTimeStateChange.Fire(purchased);
}

std::string ServiceLocator::GetPowerupModel(PowerUpType type) {
    // None is 0, so subtracting 1 wraps round to the largest size_t and fails the bounds test
    // below, while Bigger, which is 1, becomes index 0. The one comparison thus covers None as
    // well as values past the end of the list.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return index < POWER_UP_MODELS.size() ? POWER_UP_MODELS[index] : "";
}

engine::Sprite ServiceLocator::GetPowerupIcon(PowerUpType type) {
    const std::string model = GetPowerupModel(type);
    // The reference points into the map, so assigning to it below fills the cache and later calls
    // skip the rendering. A type seen for the first time gets an empty entry here; the one for
    // None stays empty.
    engine::Sprite& icon = (*powerUpIcons)[type];
    if (!icon && !model.empty()) {
        // Almost from the front, as they are seen in a match.
        const engine::ModelPicture picture{.items = {{engine::Models::Find(model)}}, .yaw = 166, .pitch = 14};
        icon = engine::Sprite::FromTexture(picture.ToTexture());
    }
    return icon;
}

// With a delay of 2, the call clears the cancel flag and schedules itself; when the time is up it
// returns as (0, true) and gives up if a hide came in between. A direct call without a delay
// ignores the flag, so it shows even after a hide.
void ServiceLocator::ShowSquarePromo(float delay, bool wasDelayed) {
    if (delay > 0) {
        cancelSquarePromoShow = false;
        const auto show = [] { ShowSquarePromo(0, true); };
        engine::CallAfter(Instance.Get(), delay, show, engine::TimeBase::Unscaled);
    } else if (wasDelayed && cancelSquarePromoShow) {
        return;
    } else if (Configs().nativeAdvConfig.IsEnabled) {
        FoundationEvents::NativeSquareRequested.Fire(true);
    } else if (!OptimizationHelper::IsMainMenuV2Enabled()) {
        // Reached only with the native ad off. If the V2 main menu is on as well, no branch
        // applies and nothing is shown.
        Toruvan::ShowCrossPromo();
    }
}

void ServiceLocator::HideSquarePromo() {
    // Pending shows are not removed from the schedule: they still fire, find this flag set and
    // return.
    cancelSquarePromoShow = true;
    if (Configs().nativeAdvConfig.IsEnabled) {
        FoundationEvents::NativeSquareRequested.Fire(false);
    } else {
        Toruvan::HideCrossPromo();
    }
}

// Never finishes by itself, so whoever starts it has to end it. Repeating the hide also catches
// shows requested without a delay, which the cancel flag doesn't hold back.
engine::Routine ServiceLocator::KeepSquarePromoHidden() {
    constexpr float EVERY_SECONDS = 1;
    while (true) {
        HideSquarePromo();
        co_await engine::Seconds(EVERY_SECONDS);
    }
}

void ServiceLocator::InitializeInactivityController(const InactivityScreenConfig& config) {
    FoundationEvents::InactivityScreenConfigured.Fire(config);
}

void ServiceLocator::ScheduleLocalNotifications() {
    LocalNotificationManagerV2* manager = LocalNotificationManagerV2::Instance();
    if (!manager || !OptimizationHelper::IsLocalNotificationEnabled()) {
        return;
    }
    const LocalNotificationConfig& config = Configs().localNotificationConfig;
    // The three lists are read side by side, so the shortest sets the limit: 5 titles, 4 bodies
    // and 3 delays give 3 notifications, and no index runs past an end.
    const std::size_t count =
        std::min({config.Titles.size(), config.Bodies.size(), config.DelaysInMinutes.size()});
    // Spare bodies or delays are ignored without a warning; only titles left without a partner are
    // reported.
    if (count < config.Titles.size()) {
        engine::Log::Warning(
            "LocalNotificationConfig.Bodies and DelaysInMinutes need an entry for each of the "
            "Titles, so only {} of them are scheduled",
            count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The id follows from the position, 200 for the first and 201 for the second, so an entry
        // keeps its id from call to call as long as the order of the lists stays the same.
        manager->ScheduleNotification(config.Titles[i], config.Bodies[i],
                                      engine::TimeSpan::FromMinutes(config.DelaysInMinutes[i]),
                                      FIRST_NOTIFICATION_ID + static_cast<int>(i));
    }
}

} // namespace game
