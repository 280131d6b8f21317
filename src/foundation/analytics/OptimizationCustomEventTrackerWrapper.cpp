/*
 * Sends events in up to two forms. SendFull joins the caller's properties to the event's own and
 * goes through TrackCustomEvent, which adds the shared context and reaches KavrinAnalytics.
 * SendFlat packs the pieces into one name for GameAnalytics, without properties. Item names are
 * lower-cased in the full form but keep their case in the flat one.
 */
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"

#include "engine/core/Parse.h"
#include "foundation/services/ServiceLocator.h"
#include "host/sdk/Toruvan.h"

namespace game {

using engine::ToLower;
using Tracker = OptimizationCustomEventTrackerWrapper;

namespace {

EventProperties GetNewContext() {
    const auto firstLaunch = ServiceLocator::GetFirstAppLaunchDate();
    return {{"game_count", ServiceLocator::GetGameCount()},
            {"first_launch_date", firstLaunch ? firstLaunch->ToString() : ""}};
}

void SendFull(std::string_view name, EventProperties own, EventProperties callers) {
    own.merge(callers);
    // False, because SendFlat serves GameAnalytics; true would send the event there a second time.
    Tracker::TrackCustomEvent(name, std::move(own), false);
}

template <class... Pieces>
void SendFlat(const Pieces&... pieces) {
    // Numbers become text too: "upgrade", "Sword" and 3 give "upgrade:Sword:3".
    const std::array texts{fmt::to_string(pieces)...};
    Toruvan::TrackCustomEvent(engine::Join(texts, ":"), {}, "custom", {AnalyticsProvider::GameAnalytics});
}

} // namespace

void Tracker::TrackClickEvent(Text itemId, bool isRv, EventProperties parameters) {
    if (!isRv) {
        SendFull("click", {{"name", ToLower(itemId)}}, std::move(parameters));
    }
    SendFlat("click", itemId);
}

void Tracker::TrackShowEvent(Text itemId, bool /*isRv*/, EventProperties parameters) {
    SendFull("show", {{"name", ToLower(itemId)}}, std::move(parameters));
    SendFlat("show", itemId);
}

void Tracker::TrackNewItem(Text itemId, Text itemType, Text source, EventProperties additionalParams) {
    SendFull("new_item",
             {{"name", ToLower(itemId)}, {"type", ToLower(itemType)}, {"source", ToLower(source)}},
             std::move(additionalParams));
    SendFlat("new_item", itemId, source);
}

void Tracker::TrackLevelCompleted(Text level, EventProperties additionalParams) {
    SendFull("new_item", {{"level", std::string(level)}}, std::move(additionalParams));
    // The level fills the places of both item and source in TrackNewItem's flat name: "12" gives
    // "new_item:12:12".
    SendFlat("new_item", level, level);
}

void Tracker::TrackUpgradeEvent(Text itemId, int newLevel, std::int64_t cost, Text /*currency*/) {
    EventProperties own{{"name", ToLower(itemId)}, {"upgraded_level", newLevel}};
    if (cost != 0) {
        own.emplace("upgrade_cost", cost);
    }
    SendFull("upgrade", std::move(own), {});
    SendFlat("upgrade", itemId, newLevel);
}

void Tracker::TrackMissionEvent(Text missionId, MissionStatus status) {
    // Indexed by MissionStatus, so the order must match the enum. A value beyond the last name
    // makes `at` throw.
    constexpr std::array STATUS_NAMES{"started", "completed", "redeemed"};
    const std::string statusName = STATUS_NAMES.at(static_cast<std::size_t>(status));
    SendFull("mission", {{"id", std::string(missionId)}, {"status", statusName}}, {});
    SendFlat("mission", missionId, statusName);
}

void Tracker::TrackCompleteMissionEvent(Text description) {
    SendFull("mission_completed", {{"mission_name", ToLower(description)}}, {});
    SendFlat("mission_completed", description);
}

void Tracker::TrackCustomEvent(Text eventName, EventProperties parameters, bool sendToGameAnalytics) {
    EventProperties properties = GetNewContext();
    // The context comes first, so its keys win over the event's, which SendFull has already put
    // ahead of the caller's.
    properties.merge(parameters);
    Toruvan::Providers providers{AnalyticsProvider::KavrinAnalytics};
    if (sendToGameAnalytics) {
        providers.push_back(AnalyticsProvider::GameAnalytics);
    }
    // Passed twice and therefore not moved: argument order is not fixed, so a move could empty the
    // other copy.
    Toruvan::TrackCustomEvent(eventName, properties, "custom", std::move(providers), properties);
}

} // namespace game
