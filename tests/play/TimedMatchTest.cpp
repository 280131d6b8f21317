/*
 * Drives timed matches through the text commands of Play and checks the JSON they return, with the
 * clock cut to 8 seconds to keep runs short. Covers the way from match to end to home, the
 * repeatability of a match and steering by drag.
 */
#include "play/PlayTest.h"

namespace {

class TimedMatchTest : public PlayTest {
protected:
    TimedMatchTest() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 8}})"); }
};

TEST_F(TimedMatchTest, AMatchIsPlayedOutAndLeadsHome) {
    const Json start = Play("match Timer City\nstate");
    EXPECT_EQ(start["clock"], 8);
    EXPECT_EQ(start["holes"].size(), 7u);

    const Json end = Play("finish\nstate");
    EXPECT_EQ(end["state"], "EndGame");
    EXPECT_GE(end["holes"][0]["level"], 2);
    EXPECT_GT(end["holes"][1]["points"], 0);

    EXPECT_EQ(Play("home\nstate"),
              (Json{{"ok", true}, {"scene", "HomeV2"}, {"state", "Home"}, {"games", 1}}));
    EXPECT_EQ(Try("finish")["ok"], false);
    EXPECT_EQ(Try("match Timer Atlantis")["ok"], false);
}

TEST_F(TimedMatchTest, TheSameSeedGivesTheSameMatchWithEverythingOn) {
    ConfigureFrom("everything.json");
    const Json first = Play("match Timer City\nfinish\nstate");
    Quit();
    // The new path and the config path are both built from the old folder before dataFolder is
    // replaced, so the second run reads the first one's config but keeps its data elsewhere.
    std::filesystem::path again = options.dataFolder / "again";
    options.configFile = options.dataFolder / "config.json";
    options.dataFolder = std::move(again);
    EXPECT_EQ(Play("match Timer City\nfinish\nstate"), first);
    Play("home");
}

TEST_F(TimedMatchTest, ADragSteersThePlayersHole) {
    const Json before = Play("match Timer City\nstate")["holes"][0];
    const Json after = Play("press 270 700\nmove 370 700\nwait 0.25\nstate")["holes"][0];
    EXPECT_GT(after["x"].get<float>(), before["x"].get<float>() + 1);
    EXPECT_NEAR(after["z"].get<float>(), before["z"].get<float>(), 0.01);
}

} // namespace
