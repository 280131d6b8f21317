/*
 * Saves preferences and checks what is left after restarts, failed writes, damaged files and a
 * killed process. Most tests change values, let frames pass, then load the stored file again.
 * While the application holds its folder a second store is refused it, so OnDisk reads from a
 * copy. Other tests work on a PreferencesFile in a folder of their own, spoil the SQLite file
 * between two openings, and compare the loaded values, the notice and the files left behind. The
 * last one forks a child that saves without end and kills it after varied delays.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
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

/// Makes every write to a file fail, as on a full disk, or every write beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. An unprivileged process could not raise the hard one
        // again afterwards.
        const rlimit none{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first: with the old handler in place and the limit still low, a
        // write could end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write just returns an error. As a member initialiser this takes effect before
    // the constructor's body lowers the limit.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// What would be found if the process died once the writer is done.
Preferences::Values OnDisk() {
    // Changes are written apart from the calls that make them, so a copy taken without waiting
    // could miss the latest.
    Preferences::Get().Flush();
    const TemporaryFolder copy;
    std::filesystem::copy(Application::DataFolder(), copy.Path());
    return PreferencesFile(copy.Path()).Load();
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the text contains a zero byte, where a plain literal would end:
    // 3 bytes for the first character, 8 up to the P, then the zero and the x make 13.
    const std::string awkward("你'); DROP\0x", 13);
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("whole float", 2);
    // NaN is missing from the expected values below: it is not there after the restart.
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    // Lets "deleted" be saved first, so that the deletion has a stored entry to remove.
    RunFrames();
    Preferences::DeleteKey("deleted");
    Restart();

    // The comparison also covers the types: 2.0f does not equal an int 2, nor "12" the number 12.
    const Preferences::Values expected{
        {"int", INT32_MIN}, {"whole float", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}};
    EXPECT_EQ(Preferences::All(), expected);

    Preferences::DeleteAll();
    Restart();
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, ChangesReachTheDiskOnlyAsTheFrameEnds) {
    Preferences::SetInt("coins", 3);
    Preferences::Save();
    const TemporaryFolder copy;
    std::filesystem::copy(Application::DataFolder(), copy.Path());
    // Not even Save writes in the middle of a frame, so the copy holds no values yet.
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
    // The last frame is 199, which is odd: it set "odd" to "199" and deleted "even".
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"frame", 199}, {"odd", "199"}}));

    Preferences::SetInt("last", 1);
    // No frame has run since the change, so it is up to the restart to save it.
    Restart();
    EXPECT_EQ(Preferences::GetInt("last"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndRaisedOnceAndTriedAgain) {
    int raised = 0;
    Preferences::Get().SavingFailed.Connect(this, [&] { ++raised; });
    Preferences::SetInt("coins", 1);
    Preferences::SetInt("gems", 1);
    RunFrames();
    // Both keys must be stored before the disk fills up, or deleting "gems" would have nothing to
    // remove there.
    Preferences::Get().Flush();
    {
        const FullDisk full;
        Preferences::SetInt("coins", 2);
        // Gives the first write time to fail before more changes come, so the failed batch and the
        // later ones have to be combined.
        RunSeconds(1);
        Preferences::DeleteKey("gems");
        Preferences::SetInt("stars", 3);
        RunSeconds(4);
        // Quitting meets the full disk too, and is not logged again.
        Preferences::Get().Flush();
        // The values in memory stay current although nothing can be written.
        EXPECT_EQ(Preferences::All(), (Preferences::Values{{"coins", 2}, {"stars", 3}}));
    }
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Progress could not be saved"), std::string::npos) << errors[0];
    EXPECT_EQ(raised, 1);
    // Nothing is changed after the disk has room again, so the new values can reach it only
    // through another attempt at the changes that failed.
    RunSeconds(3);
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"coins", 2}, {"stars", 3}}));
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    const Preferences::Values values{{"coins", 1}};
    const PreferenceChanges changes{{"coins", 1}};
    // The store is a temporary and closes at the end of the statement, which frees the folder and
    // completes the file that is read next.
    PreferencesFile(folder.Path()).Write(changes);
    const std::string sound = *ReadFile(file);

    // The first text is no database at all. The second keeps the first 4096 bytes, SQLite's header
    // included, and spoils what follows, so the file looks right at its start.
    const std::vector<std::string> damages{std::string(500, 'x'),
                                           sound.substr(0, 4096) + std::string(4096, 'x')};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        ASSERT_FALSE(ReplaceFile(file, damages[i]));
        PreferencesFile store(folder.Path());
        EXPECT_TRUE(store.Load().empty());
        EXPECT_EQ(TakeErrors().size(), 1u);
        ASSERT_TRUE(store.Notice());
        EXPECT_EQ(store.Notice()->kind, SavesNotice::Kind::Damaged);
        // The number counts up, so the second damaged file does not replace the first:
        // ".damaged-1", then ".damaged-2".
        EXPECT_EQ(store.Notice()->file, fmt::format("{}.damaged-{}", file.string(), i + 1));
        // The store must still take writes after setting the file aside. The last of these is what
        // is loaded at the end.
        store.Write(changes);
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), damages[0]);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), damages[1]);
    EXPECT_EQ(PreferencesFile(folder.Path()).Load(), values);
}

/// What a value of one type reads as through the getters of the others.
TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheNumberItIsOrIsReportedOnce) {
    std::vector<std::string> warnings;
    Log::Written.Connect(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    // An empty optional means that the getter has to return its fallback. As an int, 130.5 fails
    // because it is not whole and 3.0e9 because it exceeds 2147483647, while -2.0e9 still fits.
    const struct {
        Preferences::Value held;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::string asString;
    } cases[] = {
        {130.0f, 130, 130.0f, "130"},
        {-2.0e9f, -2'000'000'000, -2.0e9f, "-2000000000"},
        {"7", 7, 7.0f, "7"},
        {" -12 ", -12, -12.0f, " -12 "},
        {"1.5", {}, 1.5f, "1.5"},
        {130.5f, {}, 130.5f, "130.5"},
        {3.0e9f, {}, 3.0e9f, "3000000000"},
        {NAN, {}, {}, "nan"},
        {"abc", {}, {}, "abc"},
        {41, 41, 41.0f, "41"},
    };
    for (const auto& sample : cases) {
        // The value's own text serves as its key, so a warning can be matched to its case.
        const std::string shown =
            std::visit([](const auto& held) { return fmt::format("{}", held); }, sample.held);
        SCOPED_TRACE(shown);
        Preferences::Set(shown, sample.held);
        // The second round would show a warning that is repeated on each read.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(Preferences::GetInt(shown, -1), sample.asInt.value_or(-1));
            EXPECT_EQ(Preferences::GetFloat(shown, -1), sample.asFloat.value_or(-1));
            EXPECT_EQ(Preferences::GetString(shown, "none"), sample.asString);
        }
        // Readable both as int and as float means no warning. "abc" is neither, and still gets one
        // warning, not one for each getter.
        const int expected = sample.asInt && sample.asFloat ? 0 : 1;
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) {
                                            // With the quotes, the key 130 is not also found in a
                                            // warning about 130.5.
                                            return line.find('"' + shown + '"') != std::string::npos;
                                        }),
                  expected)
            << fmt::format("{}", fmt::join(warnings, "\n"));
    }
}

/// Like a file written by a later version of SQLite, which this one reads but never writes.
void MarkAsOfALaterFormat(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file).value();
    constexpr std::size_t WRITE_VERSION = 18;
    // SQLite writes only to files with a 1 or 2 here. The read version in the next byte stays as
    // it is, so the file still loads.
    bytes[WRITE_VERSION] = 6;
    ASSERT_FALSE(ReplaceFile(file, bytes));
}

TEST_F(PreferencesTest, AFileThatReadsButRefusesWritesIsCopiedIntoAFreshOne) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    PreferencesFile(folder.Path()).Write({{"coins", 5}, {"name", "Ann"}});
    MarkAsOfALaterFormat(file);
    const std::string old = ReadFile(file).value();
    {
        PreferencesFile store(folder.Path());
        EXPECT_EQ(store.Load(), (Preferences::Values{{"coins", 5}, {"name", "Ann"}}));
        ASSERT_TRUE(store.Notice());
        EXPECT_EQ(store.Notice()->kind, SavesNotice::Kind::Rewritten);
        EXPECT_EQ(store.Notice()->file, file.string() + ".unwritable-1");
        // Changes one of the two keys. The other can be in the new file only if it was copied from
        // the old one.
        store.Write({{"coins", 6}});
    }
    EXPECT_EQ(ReadFile(file.string() + ".unwritable-1"), old);
    PreferencesFile again(folder.Path());
    EXPECT_EQ(again.Load(), (Preferences::Values{{"coins", 6}, {"name", "Ann"}}));
    // The file in place is now an ordinary one, so the second opening has nothing to report.
    EXPECT_FALSE(again.Notice());
}

TEST_F(PreferencesTest, AFileThatCannotBeCopiedEitherIsLeftAsItIsAndSaysSo) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    // Reading needs room for SQLite's index of the log, which is smaller than a copy of this.
    constexpr rlim_t INDEX_BYTES = 1 << 16;
    // 131072 bytes, twice the limit set below, so no fresh file can hold this value.
    const std::string page(INDEX_BYTES * 2, '.');
    PreferencesFile(folder.Path()).Write({{"page", page}});
    MarkAsOfALaterFormat(file);
    const std::string old = ReadFile(file).value();
    {
        // Declared before the store, so it is undone after it: closing the store also happens
        // under the limit.
        const FullDisk full(INDEX_BYTES);
        PreferencesFile store(folder.Path());
        EXPECT_EQ(store.Load(), (Preferences::Values{{"page", page}}));
        ASSERT_TRUE(store.Notice());
        EXPECT_EQ(store.Notice()->kind, SavesNotice::Kind::Unwritable);
        EXPECT_EQ(store.Notice()->file, file);
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(ReadFile(file), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    // The attempted copy must leave nothing behind, only the lock and the file itself.
    EXPECT_EQ(names, (std::vector<std::string>{"lock", PreferencesFile::NAME}));
}

TEST_F(PreferencesTest, AnEmptyFileBesideItsLogIsDamageAndBothAreKeptAside) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    const std::string log = file.string() + "-wal";
    {
        // While the store is open, its last frames are in the log; closing folds them into the file.
        PreferencesFile store(folder.Path());
        store.Write({{"coins", 5}});
        store.Write({{"coins", 6}});
        // Closing the store removes the log, so it is saved under another name and put back
        // afterwards.
        std::filesystem::copy(log, log + ".kept");
    }
    std::filesystem::rename(log + ".kept", log);
    const std::string frames = ReadFile(log).value();
    ASSERT_FALSE(frames.empty());
    // An empty file by itself would pass for a new database. The log beside it is the sign that
    // there was data.
    ASSERT_FALSE(ReplaceFile(file, ""));

    PreferencesFile store(folder.Path());
    EXPECT_TRUE(store.Load().empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
    ASSERT_TRUE(store.Notice());
    EXPECT_EQ(store.Notice()->kind, SavesNotice::Kind::Damaged);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "");
    // The log keeps its "-wal" ending after the new name, so it still belongs to the file it was
    // moved with.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1-wal"), frames);
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(PreferencesTest, ACopyCutShortIsDroppedAndACompleteOneIsPutInPlace) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / PreferencesFile::NAME;
    const std::filesystem::path fresh = file.string() + ".fresh";
    PreferencesFile(folder.Path()).Write({{"coins", 5}});
    std::filesystem::copy(file, fresh);
    // The copy still says 5 and the file now 6, so the loaded value tells which of them was used.
    PreferencesFile(folder.Path()).Write({{"coins", 6}});

    // The old file is still there: the copy may be incomplete.
    EXPECT_EQ(PreferencesFile(folder.Path()).Load(), (Preferences::Values{{"coins", 6}}));
    EXPECT_FALSE(std::filesystem::exists(fresh));

    // The old file has gone, and its log was left behind: the copy is whole, and holds what the log held.
    std::filesystem::copy(file, fresh);
    // The state left by a stop between moving the old file away and putting the copy in its place.
    std::filesystem::rename(file, file.string() + ".unwritable-1");
    // This junk stands in the place of the old file's log. It must not be applied to the copy that
    // takes over the name.
    ASSERT_FALSE(ReplaceFile(file.string() + "-wal", std::string(5000, 'x')));
    {
        PreferencesFile store(folder.Path());
        EXPECT_EQ(store.Load(), (Preferences::Values{{"coins", 6}}));
        EXPECT_FALSE(store.Notice());
        EXPECT_FALSE(std::filesystem::exists(fresh));
        store.Write({{"coins", 7}});
    }
    EXPECT_EQ(PreferencesFile(folder.Path()).Load(), (Preferences::Values{{"coins", 7}}));
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedTheFolder) {
    // The fixture's application already holds this folder.
    EXPECT_THROW(PreferencesFile second(Application::DataFolder()), StorageError);
}

constexpr int KEYS_A_FRAME = 20;

// The number in front identifies the frame. The padding brings a frame to about 20 kB, so that a
// kill can fall in the middle of a save.
std::string PageOf(int frame) {
    return std::to_string(frame) + std::string(1000, '.');
}

/// Stamps every key with the frame's number, for ever, and tells `ended` the number of each frame that ended.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ended) {
    Application application({.dataFolder = folder});
    while (true) {
        // Continues from what the last round left on disk, so the numbers keep rising from one
        // child to the next.
        const int frame = Preferences::GetInt("frame") + 1;
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < KEYS_A_FRAME; ++key) {
            Preferences::SetString(std::to_string(key), PageOf(frame));
        }
        application.Frame(0.01);
        // Sent only after Frame has returned, so the parent never hears of a frame that was cut
        // off.
        if (write(ended, &frame, sizeof frame) != sizeof frame) {
            // Leaves at once, without the exit handlers that the fork copied from the test
            // process.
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
    // While the parent kept this end open, the reading loop below would never meet the end of the
    // pipe and would hang.
    close(ends[1]);
    // Once two frames have ended, the first is on the disk.
    int frame = 0;
    for (int ended = 0; ended < 2; ++ended) {
        EXPECT_EQ(read(ends[0], &frame, sizeof frame), sizeof frame);
    }
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is really gone, and with it its hold on the folder and its end of the
    // pipe.
    waitpid(child, nullptr, 0);
    // Reads what the child reported during the delay, the last number being the one that counts.
    for (int next = 0; read(ends[0], &next, sizeof next) == sizeof next;) {
        frame = next;
    }
    close(ends[0]);
    return frame;
}

TEST(PreferencesCrashTest, AKilledProcessLosesAtMostTheLastFrame) {
    const TemporaryFolder folder;
    // A fixed seed, so each run tries the same delays.
    Generator chance(1);
    int lastFrame = 0;
    for (int round = 0; round < 25; ++round) {
        const int ended = KillWhileSaving(folder.Path(), chance.Range(0, 8000));
        const Preferences reopened(folder.Path());
        const int frame = Preferences::GetInt("frame");
        // Each round must get further than the one before; the exchange stores this round's frame
        // for the next comparison.
        ASSERT_GT(frame, std::exchange(lastFrame, frame));
        // If frame 12 was the last to end, 11 must be on the disk. 13 may be there too, saved but
        // not yet reported.
        ASSERT_GE(frame, ended - 1);
        for (int key = 0; key < KEYS_A_FRAME; ++key) {
            // One number in all the keys shows that a frame is saved whole or not at all.
            ASSERT_EQ(Preferences::GetString(std::to_string(key)), PageOf(frame));
        }
    }
}

} // namespace
