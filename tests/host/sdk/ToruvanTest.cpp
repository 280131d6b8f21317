/*
 * Runs the SDK through launches in a temporary life of its own: configuration, cohorts, counters,
 * sessions and the recorded events. Restart followed by LaunchSdk plays a new launch over the same
 * saved data, and the frames run afterwards let the configuration arrive. Until then a cached one
 * from the launch before may answer. The Rules struct serves as the configured item, and its
 * defaults show when nothing was configured.
 */
#include "support/SdkTest.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "host/sdk/AnalyticsLog.h"
#include "host/sdk/AnalyticsSessionManager.h"
#include "host/sdk/AnalyticsStorageHelper.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using engine::Application;

// The JSON in the tests uses this type's name as key and its field names inside, so renaming
// either breaks them.
struct Rules {
    int seconds = 120;
    int bots = 6;
};

class ToruvanTest : public SdkTest {
protected:
    // Returns the rules in force once the configuration has arrived. A test that wants the moment
    // before must launch by itself, as the frames here are already past it.
    Rules RulesAfterLaunch(std::string_view configuration) {
        Restart();
        LaunchSdk(configuration);
        RunFrames();
        return Toruvan::GetItemOrDefault<Rules>();
    }

    // A file that does not exist reads as empty, the same as one with nothing recorded.
    static std::string Recorded(std::string_view file = AnalyticsLog::FILE_NAME) {
        return engine::ReadFile(Application::DataFolder() / file).value_or("");
    }

    // Gives the message of the refusal, or an empty string if the file was accepted. An exception
    // of another type is not caught and fails the test.
    static std::string RefusalOf(const std::filesystem::path& file) {
        try {
            RemoteConfiguration::Find(file, Application::DataFolder());
        } catch (const ConfigurationError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(ToruvanTest, SubscribersHearOnceWhetherTheyComeEarlyOrLate) {
    LaunchSdk();
    std::string heard;
    // A separate owner, so unsubscribing it leaves the subscription made for `this` in place.
    const engine::Tracked quitter;
    Toruvan::SubscribeOnInitFinishedEvent(this, [&] { heard += "early "; });
    Toruvan::SubscribeOnInitFinishedEvent(quitter, [&] { heard += "quitter "; });
    Toruvan::UnSubscribeOnInitFinishedEvent(quitter);
    EXPECT_EQ(heard, "");
    RunFrames(3);
    // Initialisation is over by now, so the call comes at once, without another frame. The early
    // one is not heard a second time.
    Toruvan::SubscribeOnInitFinishedEvent(this, [&] { heard += "late"; });
    EXPECT_EQ(heard, "early late");
}

TEST_F(ToruvanTest, AnUnusableFileIsRefusedInOneLineThatNamesIt) {
    EXPECT_EQ(RefusalOf({}), "") << "no file at all means the defaults";
    const std::filesystem::path file = Application::DataFolder() / "config.json";
    // Nothing has been written there yet; the next line passes a folder where a file is expected.
    EXPECT_NE(RefusalOf(file).find("config.json cannot be read"), std::string::npos);
    EXPECT_NE(RefusalOf(Application::DataFolder()), "");

    const std::pair<std::string, const char*> cases[] = {
        {"", "is not JSON (line 1)"},
        {"{\n\"Rules\": {,}\n}", "is not JSON (line 2)"},
        {"[]", "should hold a JSON object keyed by class name"},
        {"{\"a\":1e999}", "holds a number that is too large"},
        {std::string(100'000, '['), "is nested too deeply"},
    };
    for (const auto& [text, problem] : cases) {
        // ReplaceFile returns an error, so false means that the file was written.
        ASSERT_FALSE(engine::ReplaceFile(file, text));
        EXPECT_EQ(RefusalOf(file), fmt::format("The configuration file {} {}", file.string(), problem));
    }
}

TEST_F(ToruvanTest, AConfigurationInTheDataFolderThatCannotBeReadIsReportedAndTheDefaultsServe) {
    const std::filesystem::path file = Application::DataFolder() / "config.json";
    ASSERT_FALSE(engine::ReplaceFile(file, R"({"Rules": {"Seconds": 7}})"));
    EXPECT_FALSE(RemoteConfiguration::Find({}, Application::DataFolder()).IsEmpty());

    // The same kinds of damage threw in the test above, where the path was named. Found in the
    // data folder by itself, the file yields an empty configuration and one logged error.
    for (const char* broken : {"{\"Rules\": {,}", "[]"}) {
        ASSERT_FALSE(engine::ReplaceFile(file, broken));
        EXPECT_TRUE(RemoteConfiguration::Find({}, Application::DataFolder()).IsEmpty());
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("defaults"), std::string::npos) << errors[0];
    }
}

TEST_F(ToruvanTest, TheCacheAnswersOnlyUntilThisLaunchsConfigurationArrives) {
    EXPECT_EQ(RulesAfterLaunch(R"({"Rules": {"seconds": 90}})").seconds, 90);
    EXPECT_FALSE(DalvunaManager::HasCache());

    Restart();
    // Launched without the helper to look before the first frame: the 90 comes from the cache of
    // the last launch. After the frames the empty configuration counts and the default of 120 is
    // back.
    LaunchSdk("{}");
    EXPECT_TRUE(DalvunaManager::HasCache());
    EXPECT_EQ(Toruvan::GetItemOrDefault<Rules>().seconds, 90);
    RunFrames();
    EXPECT_EQ(Toruvan::GetItemOrDefault<Rules>().seconds, 120);

    RulesAfterLaunch("{}");
    EXPECT_FALSE(DalvunaManager::HasCache());
}

TEST_F(ToruvanTest, ACohortLaysItsFieldsOverTheCommonOnes) {
    constexpr const char* configuration = R"({"Rules": {"seconds": 90, "bots": 3}, "cohorts": [7,
        {"name": "few", "percent": 30, "items": {"Rules": {"bots": 1}}},
        {"name": "many", "percent": 30, "items": {"Rules": {"bots": 9}}},
        {"name": "none", "percent": -5, "items": {"Rules": {"bots": 0}}}]})";
    // Shares add up in order: percentiles 0 to 29 are "few", 30 to 59 "many", and from 60 on
    // Control with the common 3 bots. A forced name wins over the percentile, but an unknown one
    // such as "gone" is passed over, so 0 gives "few".
    const std::tuple<int, const char*, const char*, int> cases[] = {
        {29, "", "few", 1},    {30, "", "many", 9},          {60, "", "Control", 3},
        {60, "few", "few", 1}, {0, "Control", "Control", 3}, {0, "gone", "few", 1},
    };
    for (const auto& [percentile, forced, cohort, bots] : cases) {
        engine::Preferences::SetInt("DALVUNA_PERCENTILE", percentile);
        engine::Preferences::SetString("Override_PlayerPref", forced);
        const Rules rules = RulesAfterLaunch(configuration);
        EXPECT_EQ(Toruvan::GetPlayerCohort(), cohort);
        EXPECT_EQ(rules.bots, bots);
        // No cohort mentions seconds, so the common value must show through.
        EXPECT_EQ(rules.seconds, 90);
    }
    // Positions count the refused entries too: the 7 is number 0 and the cohort with -5 percent is
    // number 3.
    EXPECT_TRUE(WarnedOf("cohorts[0]"));
    EXPECT_TRUE(WarnedOf("cohorts[3].percent"));
}

TEST_F(ToruvanTest, CountersSurviveLaunches) {
    AnalyticsStorageHelper::SetGameCount(4);
    LaunchSdk();
    Toruvan::OnGameStarted("City");
    const auto firstLaunch = AnalyticsStorageHelper::GetFirstAppLaunchDate();
    ASSERT_TRUE(firstLaunch);

    Restart();
    // Moves the clock on, so that a first launch date written again would differ from the one kept
    // above.
    RunSeconds(2);
    LaunchSdk();
    EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 5);
    EXPECT_EQ(AnalyticsStorageHelper::GetAppLaunchCount(), 2);
    EXPECT_EQ(AnalyticsSessionManager::SessionCount(), 2);
    EXPECT_EQ(AnalyticsStorageHelper::GetFirstAppLaunchDate(), firstLaunch);
}

TEST_F(ToruvanTest, OnlyALongAbsenceBeginsANewSession) {
    LaunchSdk();
    // The two absences of 29 minutes make 58 together and still begin nothing: each is measured by
    // itself. The 31 minutes at the end start session 2.
    for (const auto& [minutesAway, sessions] : {std::pair{29, 1}, {29, 1}, {31, 2}}) {
        Application::Get().SetFocus(false);
        engine::WallClock::Get().Jump(engine::TimeSpan::FromMinutes(minutesAway));
        Application::Get().SetFocus(true);
        EXPECT_EQ(AnalyticsSessionManager::SessionCount(), sessions);
    }
}

TEST_F(ToruvanTest, EventsAreRecordedAsJsonLinesUntilThePlayerObjects) {
    LaunchSdk();
    // The name holds a quote, a line break and a byte that is not valid UTF-8. The record must
    // still be a single line that parses.
    Toruvan::TrackCustomEvent("a\"\n\xff", {{"time", 0.1f}, {"map", "City"}, {"won", true}}, "custom",
                              {AnalyticsProvider::Mixpanel});
    EXPECT_EQ(std::ranges::count(Recorded(), '\n'), 1);
    // The ordered type keeps the properties as written; the plain one would sort them by key. The
    // float must come out as 0.1, without the digits that widening it to double would add.
    const auto line = nlohmann::ordered_json::parse(Recorded());
    EXPECT_EQ(line["properties"].dump(), R"({"time":0.1,"map":"City","won":true})") << "as they were added";
    EXPECT_EQ(line["providers"].dump(), R"(["Mixpanel"])");

    Toruvan::SetAnalyticsAllowed(false);
    Toruvan::TrackCustomEvent("unrecorded");
    // Refusing also empties what had been recorded before, since the first event is gone as well.
    EXPECT_EQ(Recorded(), "");
    Toruvan::SetAnalyticsAllowed(true);
    Toruvan::TrackCustomEvent("recorded");
    EXPECT_EQ(nlohmann::json::parse(Recorded())["name"], "recorded");
}

TEST_F(ToruvanTest, TheAnalyticsLogStaysWithinItsLimitAcrossLaunches) {
    constexpr std::size_t limit = 500;
    for (int i = 0; i < 30; ++i) {
        // A new log object for each event, like thirty launches, so the size already used has to
        // be found from the file and not from memory.
        AnalyticsLog(Application::DataFolder(), limit).Append({.name = fmt::format("event{}", i)});
    }
    EXPECT_LE(Recorded().size(), limit);
    EXPECT_LE(Recorded(AnalyticsLog::PREVIOUS_FILE_NAME).size(), limit);
    // The older file must be more than half full, which rules out a log that changes files far too
    // early.
    EXPECT_GT(Recorded(AnalyticsLog::PREVIOUS_FILE_NAME).size(), limit / 2);
    EXPECT_NE(Recorded().find("event29"), std::string::npos);
}

} // namespace
} // namespace game
