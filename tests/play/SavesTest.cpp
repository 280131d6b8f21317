#include "play/PlayTest.h"

#include "engine/core/Files.h"
#include "engine/storage/PreferencesFile.h"

#include <csignal>
#include <sys/resource.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// Saves spoilt between two runs: what the player is told, and what is kept.
class Saves : public PlayTest {
protected:
    Saves() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 12}})"); }

    fs::path File() const { return options.dataFolder / engine::PreferencesFile::NAME; }
    int PlayAMatch() {
        Play("match Timer City\nfinish\nhome");
        return Play("state")["games"];
    }
    /// What the popup says of the place, or none when it is not up.
    std::optional<std::string> Told() {
        Play("wait 1");
        return TextOf("savesNotice/popup/card/place/file");
    }
    /// Damage is an error in the log, which the test expects.
    void TakeTheDamage() { EXPECT_EQ(TakeEvents("error").size(), 1u); }
    std::string Log() const { return engine::ReadFile(options.dataFolder / "gulptown.log").value_or(""); }
};

TEST_F(Saves, AFileThatCannotBeWrittenIsCopiedAndNothingIsLost) {
    const int games = PlayAMatch();
    Quit();
    std::string bytes = engine::ReadFile(File()).value();
    bytes[18] = 6; // SQLite's write version: a later one, which this one reads and never writes
    ASSERT_FALSE(engine::ReplaceFile(File(), bytes));

    EXPECT_EQ(Told(), File().string() + ".unwritable-1");
    EXPECT_EQ(Play("state")["games"], games);
    EXPECT_EQ(PlayAMatch(), games + 1);
    Quit();
    EXPECT_EQ(Told(), std::nullopt);
    EXPECT_EQ(Play("state")["games"], games + 1);
    EXPECT_EQ(engine::ReadFile(File().string() + ".unwritable-1"), bytes);
    EXPECT_NE(Log().find("could be read but not written"), std::string::npos);
}

TEST_F(Saves, AnEmptyFileBesideItsLogAndADamagedFileAreKeptAsideAndSaid) {
    const std::string log = File().string() + "-wal";
    PlayAMatch();
    // The game has the file open, so its last frames are in the log, which goes when it quits.
    fs::copy(log, log + ".kept");
    Quit();
    fs::rename(log + ".kept", log);
    ASSERT_FALSE(engine::ReplaceFile(File(), ""));
    const std::string frames = engine::ReadFile(log).value();

    EXPECT_EQ(Told(), File().string() + ".damaged-1");
    TakeTheDamage();
    EXPECT_EQ(engine::ReadFile(File().string() + ".damaged-1-wal"), frames);
    EXPECT_NE(Log().find("it is empty, beside its log"), std::string::npos);
    const int games = PlayAMatch();
    Quit();
    EXPECT_EQ(Play("state")["games"], games);

    Quit();
    ASSERT_FALSE(engine::ReplaceFile(File(), std::string(5000, 'x')));
    EXPECT_EQ(Told(), File().string() + ".damaged-2");
    TakeTheDamage();
    Play("home");
    EXPECT_EQ(PlayAMatch(), 1);
    Quit();
    EXPECT_EQ(Told(), std::nullopt);
    EXPECT_EQ(Play("state")["games"], 1);
}

TEST_F(Saves, TheNoticeIsShownOnlyOnTheFirstHome) {
    Play("home");
    Quit();
    ASSERT_FALSE(engine::ReplaceFile(File(), std::string(5000, 'x')));
    EXPECT_TRUE(Told());
    TakeTheDamage();
    PlayAMatch();
    EXPECT_EQ(TextOf("savesNotice/popup/card/place/file"), std::nullopt);
}

TEST_F(Saves, AWriteThatFailsIsShownToThePlayer) {
    Play("home");
    EXPECT_EQ(TextOf("toast/content/text"), std::nullopt);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // Large enough to outgrow whatever room the files have already.
    Play(fmt::format("set kept \"{}\"", std::string(1 << 21, '.')));
    engine::Preferences::Get().Flush();
    Play("wait 0.1");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(TextOf("toast/content/text"), "PROGRESS COULD NOT BE SAVED. TRYING AGAIN...");
    TakeTheDamage();
    Play("wait 3");
    Quit();
    EXPECT_EQ(Pref("kept").get<std::string>().size(), 1u << 21);
}

} // namespace
} // namespace game
