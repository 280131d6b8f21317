/*
 * Records the events that reach the SDK and compares their names, properties, order of keys and
 * receivers. The fixture sets the stored game count and connects its recorder before it creates
 * the controller, then the tests call either the static tracker or the controller through the
 * service locator. The JSON is compared as ordered_json, which keeps keys in the order of
 * insertion and takes that order into account, so a reordered property fails just as a wrong value
 * does.
 */
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/ports/AnalyticsPorts.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "host/sdk/Toruvan.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace game;
using namespace std::string_literals;
using enum AnalyticsProvider;
using Tracker = OptimizationCustomEventTrackerWrapper;

namespace {

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        // Gives the events a known count to carry: 4 until a game is started, 5 after that.
        AnalyticsStorageHelper::SetGameCount(4);
        Toruvan::EventTracked.Connect(this, [this](const AnalyticsEvent& event) { events.push_back(event); });
        engine::World::Create("analytics").Add<AnalyticsController>();
    }

    std::vector<AnalyticsEvent> events;
};

// Stands in for the game that has just been played. Its three values come back in the end event as
// skin, death_count and mass_collected.
struct FinishedMatch : MatchReportPort {
    std::string SkinName() const override { return "Cat"; }
    int DeathCount() const override { return 2; }
    int ObjectsEaten() const override { return 310; }
};

} // namespace

TEST_F(AnalyticsTest, AGenericEventGoesOutInFullAndFlat) {
    const struct {
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*track)();
        const char* name;
        EventProperties own;
        const char* flat;
    } cases[] = {
        {[] {
             // The caller's keys collide on purpose. The count stays 4 and the name stays "offer",
             // so a caller can add properties but can't replace those of the event; only "extra"
             // gets through.
             Tracker::TrackClickEvent("Offer", false, {{"game_count", 99}, {"name", 1}, {"extra", true}});
         },
         "click",
         {{"name", "offer"s}, {"extra", true}},
         "click:Offer"},
        {[] { Tracker::TrackNewItem("Cat", "Skin", ""); },
         "new_item",
         {{"name", "cat"s}, {"type", "skin"s}, {"source", ""s}},
         "new_item:Cat:"},
        {[] { Tracker::TrackStartGame("Endless"); },
         "new_item",
         {{"level", "Endless"s}},
         "new_item:Endless:Endless"},
        {[] { Tracker::TrackUpgradeEvent("Speed", 3, 0, "coins"); },
         "upgrade",
         {{"name", "speed"s}, {"upgraded_level", 3}},
         "upgrade:Speed:3"},
        {[] { Tracker::TrackUpgradeEvent("Speed", 3, 50, "coins"); },
         "upgrade",
         {{"name", "speed"s}, {"upgraded_level", 3}, {"upgrade_cost", std::int64_t{50}}},
         "upgrade:Speed:3"},
        {[] { Tracker::TrackMissionEvent("7", Tracker::MissionStatus::Redeemed); },
         "mission",
         {{"id", "7"s}, {"status", "redeemed"s}},
         "mission:7:redeemed"},
    };
    for (auto [track, name, expected, flat] : cases) {
        SCOPED_TRACE(flat);
        // The recorder is shared by all cases, so the events of the one before have to go before
        // the indices below mean anything.
        events.clear();
        track();
        // The context comes first, then the event's own keys, then the caller's.
        EventProperties full{{"game_count", 4}, {"first_launch_date", ""s}};
        // Merging adds only keys that are not there yet, after the existing ones, which gives the
        // expected order. It moves entries out of the case's own copy, so that copy can't be used
        // afterwards.
        full.merge(expected);
        ASSERT_EQ(events.size(), 2u);
        // Each call sends two events: the first with all properties to one provider, the second to
        // the other with everything packed into its name and no properties.
        EXPECT_EQ(events[0].ToJson(),
                  (AnalyticsEvent{name, full, "custom", {KavrinAnalytics}, full}.ToJson()));
        EXPECT_EQ(events[1].ToJson(), (AnalyticsEvent{flat, {}, "custom", {GameAnalytics}}.ToJson()));
    }
}

TEST_F(AnalyticsTest, VideoClicksAndCustomEventsGoOutOnce) {
    // A video click sends only the flat event. A custom event is also a single one, but addressed
    // to both providers, so the two calls make two events.
    Tracker::TrackClickEvent("Offer", true);
    Tracker::TrackCustomEvent("shop_open");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "click:Offer");
    EXPECT_EQ(events[1].providers, (std::vector{KavrinAnalytics, GameAnalytics}));
}

TEST_F(AnalyticsTest, AMatchIsCountedAndItsEndDescribed) {
    // The mode, the map and the match report are set up before the match, since the end event
    // draws on all three besides its arguments.
    engine::World::Create("modes").Add<GameModeManager>().SetLastMode("SpeedRun");
    const MapList maps{std::make_shared<MapParameters>(MapParameters{.id = "Farm"})};
    engine::World::Create("maps").Add<MapManager>(MapParametersConfig(maps, maps)).SetCurrentMap(maps[0]);
    MatchReportPort::Connect<FinishedMatch>();

    // Starting raises the count from 4 to 5, the number that both the revenge and the end event
    // must carry.
    KavrinServiceLocator::Analytics->GameStart();
    KavrinServiceLocator::Analytics->RevengeUsed(1.5f, 3, 6, "SpeedRun");
    // The arguments are the win, the score, the kills and the position, followed by the times of
    // the level-ups, which may be omitted.
    KavrinServiceLocator::Analytics->GameEnd(false, 120, 3, 5, std::array{4, 9});
    KavrinServiceLocator::Analytics->GameEnd(true, 120, 3, 1);

    ASSERT_EQ(events.size(), 4u);
    // In the order in which they were added, which is how the dashboards list them.
    EXPECT_EQ(events[1].ToJson(), nlohmann::ordered_json::parse(R"({"name": "Revenge_Used",
        "properties": {"game_count": 5, "score": 1.5, "kills": 3, "level_number": 6, "game_mode": "SpeedRun"},
        "providers": ["GameAnalytics", "Mixpanel", "KavrinAnalytics"], "type": "custom"})"));
    EXPECT_EQ(events[2].ToJson()["properties"], nlohmann::ordered_json::parse(R"({"kills": 3,
        "rank_level": 0, "game_mode": "SpeedRun", "leaderboard_position": 5, "skin": "Cat", "death_count": 2,
        "mass_collected": 310, "level_up_times": [4, 9], "win": false, "score": 120, "level": "Farm",
        "game_count": 5})"));
    // Without times the key is missing altogether, rather than sent with an empty list.
    EXPECT_FALSE(events[3].properties.contains("level_up_times"));
}

TEST_F(AnalyticsTest, TheGameCountLeadsEveryEventButTheSkinsWhichItEnds) {
    // The values don't matter here, as only the keys and their order are looked at.
    KavrinServiceLocator::Analytics->LogBuySkin("3", "Gems", 120);
    KavrinServiceLocator::Analytics->GameModeClicked("Timer", "SpeedRun");
    KavrinServiceLocator::Analytics->PileUpShown(1, 2, 3, false, true);

    const std::vector<std::vector<std::string>> expected{
        {"skin", "currency_type", "amount", "game_count"},
        {"game_count", "mode_chosen", "mode_previous"},
        {"game_count", "mass_collected", "total_mass_before", "total_mass_after", "RV_used", "skin_unlocked"},
    };
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : events[i].properties) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, expected[i]) << events[i].name;
    }
}
