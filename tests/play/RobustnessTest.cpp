/*
 * Puts the game through wrong saved values, empty configuration, sudden death of the process and
 * random taps, and asks that it can still play and come home. PlayAMatch is the common yardstick:
 * a whole match that ends in the home. The tests with saved data first play normally to fill the
 * profile, then quit before they damage or kill anything.
 */
#include "play/PlayTest.h"

#include "engine/core/Random.h"
#include "foundation/config/Configs.h"
#include "foundation/wallet/CurrencyRecord.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

class Robustness : public PlayTest {
protected:
    void UseShortMatches() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 12}})"); }
    void PlayAMatch() { EXPECT_EQ(Play("match Timer City\nfinish\nhome\nstate")["state"], "Home"); }
};

TEST_F(Robustness, GarbageUnderEverySavedKeyStillPlaysAMatch) {
    ConfigureFrom("everything.json");
    UseShortMatches();
    Play("games 9");
    PlayAMatch();
    const Json saved = Play("prefs")["prefs"];

    // Whatever its type, each key meets a wrong one, and absurd values of its own.
    for (const char* garbage : {R"("{\"a\": [;_;%s{0}<b>")", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(garbage);
        Quit();
        for (const auto& [key, value] : saved.items()) {
            Play(fmt::format("set {} {}", key, garbage));
        }
        // The loop has overwritten the game count as well if it is among the keys, so it is set
        // again.
        Play("games 9");
        PlayAMatch();
    }
}

TEST_F(Robustness, NullInEveryConfigurationFieldStillPlaysAMatch) {
    Json nulls;
    ConfigItems defaults;
    engine::ForEachMember(defaults, [&]<class Item>(std::string_view, Item& item) {
        for (const engine::Field& field : engine::FieldsOf(item)) {
            nulls[engine::NAME_OF<Item>][field.name] = nullptr;
        }
    });
    // Written after the loop, which would otherwise leave null here and the match at its default
    // length.
    nulls["GameDurationConfig"]["GameDurationInSeconds"] = 12;
    options.configFile = options.dataFolder / "nulls.json";
    // ReplaceFile returns an error, so false means that the file was written.
    ASSERT_FALSE(engine::ReplaceFile(options.configFile, nulls.dump()));
    Play("games 9");
    PlayAMatch();
}

/// Plays in a child process, which is killed after `microseconds`: while it boots, loads a match, plays it,
/// or pays for it.
void KillWhilePlaying(const std::function<void()>& play, int microseconds) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        play();
        // Leaves without running the exit handlers and buffers inherited from the test process,
        // which belong to the parent.
        _exit(0);
    }
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so the parent does not open the profile beside it. It
    // also collects a child that finished early.
    waitpid(child, nullptr, 0);
}

TEST_F(Robustness, AKillAtAnyMomentOfPlayLeavesTheProfileWhole) {
    UseShortMatches();
    Play("set a \"Survivor\"\nmatch Timer City\nfinish\nhome");
    const Json saved = Play("prefs")["prefs"];
    int games = Play("state")["games"];
    // The parent lets go of the profile before the first child takes it up.
    Quit();
    // A fixed seed gives the same five delays, between 0.3 and 6 s, in each run of the test.
    engine::Generator chance(3);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        KillWhilePlaying(
            [this] {
                // An exception must not leave the lambda, or the child would carry on with the
                // parent's tests.
                try {
                    Play("match Timer City\nautoplay on\nfinish\nhome\nmonkey 600");
                } catch (const std::exception&) {
                }
            },
            chance.Range(300'000, 6'000'000));
        const int now = Play("home\nstate")["games"];
        // Compares with the count of the round before and stores the new one in the same step. The
        // number may stay the same if the kill came early, but it may not fall.
        EXPECT_GE(now, std::exchange(games, now));
        const Json prefs = Play("prefs")["prefs"];
        Quit();
        EXPECT_EQ(prefs["a"], "Survivor");
        for (const auto& [key, value] : saved.items()) {
            EXPECT_TRUE(prefs.contains(key)) << key;
        }
    }
}

/// A slice of scripts/soak.
class Monkey : public Robustness, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesAWayHome) {
    constexpr std::array CONFIGURATIONS{"", "everything.json", "classic.json"};
    const int seed = GetParam();
    // Seeds 0 and 3 keep the default configuration, 1 and 4 take the second entry, 2 and 5 the
    // third.
    if (seed % 3 != 0) {
        ConfigureFrom(CONFIGURATIONS[seed % 3]);
    }
    UseShortMatches();
    options.seed = seed;
    options.channel = seed % 2 == 0 ? "common" : "oppo";
    Play("games 7\nmonkey 40\nads fail\nmonkey 40\nhome");
}

// Six seeds pair each of the three configurations with both channels, since the one goes by the
// remainder of 3 and the other by that of 2.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 6));

} // namespace
} // namespace game
