/*
 * Turns calls from the match, the menus and the shop into named events with properties and passes
 * them to Toruvan. Many methods first leave a time stamp for crash reports, then go through
 * SendWithGameCount, which puts the game count in front, and Send, which picks the providers.
 * GameStart and GameEnd use Toruvan's own start and finish calls instead. The class declares no
 * fields: map, mode, rank and mass are read during the call, so it has to come while they still
 * describe the moment reported.
 */
#include "foundation/analytics/AnalyticsController.h"

#include "foundation/config/Configs.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/ports/AnalyticsPorts.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "host/sdk/Toruvan.h"

namespace game {

namespace {

// Stores the engine's time under the key, so that a crash report shows when this last happened: a
// time of 12.5 becomes "@12.5".
void MarkMoment(std::string_view crashKey) {
    Toruvan::SetCrashlyticsKey(crashKey, fmt::format("@{}", engine::Time::Now()));
}

// The name goes out exactly as given, and to the providers a changed spelling is a different
// event.
void Send(std::string_view name, EventProperties properties) {
    using enum AnalyticsProvider;
    Toruvan::TrackCustomEvent(name, std::move(properties), "custom",
                              {GameAnalytics, Mixpanel, KavrinAnalytics});
}

/// Most events lead with the number of games played.
void SendWithGameCount(std::string_view name, const EventProperties& properties) {
    // No caller in this file passes a "game_count" of its own, so the merge has no clash to
    // settle. LogBuySkin lists the count itself and therefore calls Send.
    EventProperties counted{{"game_count", ServiceLocator::GetGameCount()}};
    counted.merge(properties);
    Send(name, std::move(counted));
}

/// These say the same things, under the keys that their dashboards have come to expect.
struct InMatchEvent {
    const char* crashKey;
    const char* name;
    // This and modeKey hold property names, not values. A rank of 7 goes out as "rank_level" for
    // EXTRA_TIME and HALF_TIME, but as "level_number" for REVENGE.
    const char* rankKey;
    const char* modeKey;

    // EXTRA_TIME.Send(120, 3, 7, "solo") marks "ExtraTimeShown", then sends "Extra_Time_Trigger"
    // with score 120, kills 3, rank_level 7, game_type "solo" and the game count.
    void Send(float score, int kills, int rank, const std::string& mode) const {
        MarkMoment(crashKey);
        SendWithGameCount(name, {{"score", score}, {"kills", kills}, {rankKey, rank}, {modeKey, mode}});
    }
};

constexpr InMatchEvent EXTRA_TIME{"ExtraTimeShown", "Extra_Time_Trigger", "rank_level", "game_type"};
constexpr InMatchEvent HALF_TIME{"HalfTimeShown", "Half_Time_Trigger", "rank_level", "game_mode"};
constexpr InMatchEvent REVENGE{"RevengeUsed", "Revenge_Used", "level_number", "game_mode"};

} // namespace

void AnalyticsController::OnCreate() {
    KavrinServiceLocator::Analytics = Instance();
}

void AnalyticsController::GameStart() {
    MarkMoment("GameStarted");
    Toruvan::OnGameStarted(MapManager::Instance->CurrentMap().id);
}

void AnalyticsController::GameEnd(bool win, int score, int kills, int position,
                                  std::span<const int> durationForUpdates) {
    MarkMoment("GameEnded");
    // The port, the cached rank and the current mode are read here, not passed in, so this has to
    // run before they are reset for another match.
    const MatchReportPort& match = MatchReportPort::Get();
    EventProperties properties{{"kills", kills},
                               {"rank_level", RankReportPort::Get().CachedRank()},
                               {"game_mode", GameModeManager::Instance->CurrentMode().id},
                               {"leaderboard_position", position},
                               {"skin", match.SkinName()},
                               {"death_count", match.DeathCount()},
                               {"mass_collected", match.ObjectsEaten()}};
    // Without durations the key is left out, not sent as an empty list. The span only views the
    // caller's memory, so its numbers are copied into a vector that the event can own.
    if (!durationForUpdates.empty()) {
        properties.emplace("level_up_times",
                           std::vector(durationForUpdates.begin(), durationForUpdates.end()));
    }
    // Bypasses SendWithGameCount, so no game count is added here. As a float, the score is exact
    // for whole numbers up to 16,777,216.
    Toruvan::OnGameFinished(win, static_cast<float>(score), MapManager::Instance->CurrentMap().id,
                            std::move(properties));
}

void AnalyticsController::MainView() {
    MarkMoment("MainView");
    const std::string controls = Configs().generalConfig.AutoRunControls ? "AutoRun" : "Default";
    SendWithGameCount("mainview", {{"rank_level", RankReportPort::Get().CachedRank()},
                                   {"game_mode", GameModeManager::Instance->CurrentMode().id},
                                   {"total_mass", PlayerData::Instance().TotalMass()},
                                   {"control_type", controls}});
}

void AnalyticsController::RVButtonDisplayed(std::string_view position) {
    // Sends nothing to Toruvan itself; what happens is up to the listeners. `position` is a view,
    // so a listener that keeps it needs its own copy.
    FoundationEvents::RvButtonDisplayed.Fire(position);
}

void AnalyticsController::LogBuySkin(const std::string& index, const std::string& currencyType,
                                     double amount) {
    // Holds the skin's name, not a time as MarkMoment would, so a crash report shows which skin
    // was bought last.
    Toruvan::SetCrashlyticsKey("Skin_Bought", index);
    Send("SkinBought", {{"skin", index},
                        {"currency_type", currencyType},
                        {"amount", amount},
                        {"game_count", ServiceLocator::GetGameCount()}});
}

void AnalyticsController::ExtraTimeTriggered(float score, int kills, int level, const std::string& gameType) {
    EXTRA_TIME.Send(score, kills, level, gameType);
}

void AnalyticsController::HalfTimeTriggered(float score, int kills, int level, const std::string& gameType) {
    HALF_TIME.Send(score, kills, level, gameType);
}

void AnalyticsController::RevengeUsed(float score, int kills, int level, const std::string& gameType) {
    REVENGE.Send(score, kills, level, gameType);
}

void AnalyticsController::PileUpShown(double massCollected, double totalBefore, double totalAfter,
                                      bool rvUsed, bool skinUnlocked) {
    // The crash key and the event name differ here, so a search for one does not find the other.
    MarkMoment("Pile Up Used");
    SendWithGameCount("pile_up_shown", {{"mass_collected", massCollected},
                                        {"total_mass_before", totalBefore},
                                        {"total_mass_after", totalAfter},
                                        {"RV_used", rvUsed},
                                        {"skin_unlocked", skinUnlocked}});
}

void AnalyticsController::GameModeClicked(const std::string& mode, const std::string& previousMode) {
    MarkMoment("game_mode_clicked");
    SendWithGameCount("game_mode_clicked", {{"mode_chosen", mode}, {"mode_previous", previousMode}});
}

void AnalyticsController::RemoteConfigCompleted(const std::string& description, std::int64_t responseCode,
                                                bool hasCache, bool timeout) {
    // Goes straight to Send, so this event carries no game count. The method is static and needs
    // no controller to exist.
    Send("remote_config_received", {{"timeout", timeout},
                                    {"error", description},
                                    {"response_code", responseCode},
                                    {"has_cache", hasCache}});
}

} // namespace game
