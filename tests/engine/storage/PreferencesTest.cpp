#include "engine/storage/Preferences.h"

#include "engine/core/Random.h"
#include "engine/storage/PreferencesFile.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

using PreferencesTest = EngineTest;

/// Makes every write to a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// What would be found if the process died once the writer is done.
Preferences::Values OnDisk() {
    Preferences::Get().Flush();
    const TemporaryFolder copy;
    std::filesystem::copy(Application::DataFolder(), copy.Path());
    return PreferencesFile(copy.Path()).Load();
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    const std::string awkward("你'); DROP\0x", 13);
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    RunFrames();
    Preferences::DeleteKey("deleted");
    Restart();

    const Preferences::Values expected{
        {"int", INT32_MIN}, {"whole float", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}};
    EXPECT_EQ(Preferences::All(), expected);
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetInt("whole float", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");

    Preferences::DeleteAll();
    Restart();
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, ChangesReachTheDiskOnlyAsTheFrameEnds) {
    Preferences::SetInt("coins", 3);
    Preferences::Save();
    const TemporaryFolder copy;
    std::filesystem::copy(Application::DataFolder(), copy.Path());
    EXPECT_TRUE(PreferencesFile(copy.Path()).Load().empty());
    RunFrames();
    EXPECT_EQ(OnDisk(), Preferences::All());
}

TEST_F(PreferencesTest, FramesReachTheDiskInTheirOrder) {
    // Each frame undoes the one before, so a batch written late or twice leaves the wrong key behind.
    for (int frame = 0; frame < 200; ++frame) {
        Preferences::SetInt("frame", frame);
        Preferences::SetString(frame % 2 ? "odd" : "even", std::to_string(frame));
        Preferences::DeleteKey(frame % 2 ? "even" : "odd");
        RunFrames();
        ASSERT_EQ(Preferences::GetInt("frame"), frame);
    }
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"frame", 199}, {"odd", "199"}}));

    Preferences::SetInt("last", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("last"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    Preferences::SetInt("coins", 1);
    Preferences::SetInt("gems", 1);
    RunFrames();
    Preferences::Get().Flush();
    {
        const FullDisk full;
        Preferences::SetInt("coins", 2);
        RunSeconds(1);
        Preferences::DeleteKey("gems");
        Preferences::SetInt("stars", 3);
        RunSeconds(4);
        // Quitting meets the full disk too, and is not logged again.
        Preferences::Get().Flush();
        EXPECT_EQ(Preferences::All(), (Preferences::Values{{"coins", 2}, {"stars", 3}}));
    }
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Progress could not be saved"), std::string::npos) << errors[0];
    RunSeconds(3);
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"coins", 2}, {"stars", 3}}));
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    const Preferences::Values values{{"coins", 1}};
    const PreferenceChanges changes{{"coins", 1}};
    PreferencesFile(folder.Path()).Write(changes);
    const std::string sound = *ReadFile(file);

    const std::vector<std::string> damages{std::string(500, 'x'),
                                           sound.substr(0, 4096) + std::string(4096, 'x')};
    for (const std::string& damaged : damages) {
        ASSERT_FALSE(ReplaceFile(file, damaged));
        PreferencesFile store(folder.Path());
        EXPECT_TRUE(store.Load().empty());
        EXPECT_EQ(TakeErrors().size(), 1u);
        store.Write(changes);
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), damages[0]);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), damages[1]);
    EXPECT_EQ(PreferencesFile(folder.Path()).Load(), values);
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedTheFolder) {
    EXPECT_THROW(PreferencesFile second(Application::DataFolder()), StorageError);
}

constexpr int KEYS_A_FRAME = 20;

std::string PageOf(int frame) {
    return std::to_string(frame) + std::string(1000, '.');
}

/// Stamps every key with the frame's number, for ever, and tells `ended` the number of each frame that ended.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ended) {
    Application application({.dataFolder = folder});
    while (true) {
        const int frame = Preferences::GetInt("frame") + 1;
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < KEYS_A_FRAME; ++key) {
            Preferences::SetString(std::to_string(key), PageOf(frame));
        }
        application.Frame(0.01);
        if (write(ended, &frame, sizeof frame) != sizeof frame) {
            _exit(1);
        }
    }
}

/// The number of the last frame that ended before the kill.
int KillWhileSaving(const std::filesystem::path& folder, int microseconds) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        SaveUntilKilled(folder, ends[1]);
    }
    close(ends[1]);
    // Once two frames have ended, the first is on the disk.
    int frame = 0;
    for (int ended = 0; ended < 2; ++ended) {
        EXPECT_EQ(read(ends[0], &frame, sizeof frame), sizeof frame);
    }
    usleep(microseconds);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (int next = 0; read(ends[0], &next, sizeof next) == sizeof next;) {
        frame = next;
    }
    close(ends[0]);
    return frame;
}

TEST(PreferencesCrashTest, AKilledProcessLosesAtMostTheLastFrame) {
    const TemporaryFolder folder;
    Generator chance(1);
    int lastFrame = 0;
    for (int round = 0; round < 25; ++round) {
        const int ended = KillWhileSaving(folder.Path(), chance.Range(0, 8000));
        const Preferences reopened(folder.Path());
        const int frame = Preferences::GetInt("frame");
        ASSERT_GT(frame, std::exchange(lastFrame, frame));
        ASSERT_GE(frame, ended - 1);
        for (int key = 0; key < KEYS_A_FRAME; ++key) {
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), PageOf(frame));
        }
    }
}

} // namespace
