/*
 * Checks the binary save format, the keyed store on top of it and the controller that writes
 * prefixed values to Preferences. The format tests turn values into bytes and back, and cut or
 * change the bytes on purpose. In the store a value waits in memory until a save writes it to its
 * key's own file, so those tests go through a change, a save or restart, and a read. The crash
 * test kills a child process while it saves and reads its files again.
 */
#include "foundation/persistence/BinaryPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "foundation/persistence/AbstractPersistenceController.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace game;
using namespace std::string_literals;

namespace {

using BinaryPrefsTest = EngineTest;

// The fields set here differ from an empty record, which is tested beside it. lastLevel is left
// out, and a later test changes it.
const TriggerData RECORD{.lastDate = DateTime::FromDate(2026, 3, 1, DateTimeKind::Local),
                         .lastSession = 4,
                         .lastMap = "City",
                         .triggersPerGame = 9};

TEST(BinaryFormatTest, MatchesThePublishedLayout) {
    // The s suffix keeps the zero bytes; a plain char pointer would end at the first one.
    const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
    EXPECT_EQ(SerializeBinary(3), header + "\4\1\0\0\0\x0CSystem.Int32\1\0\0\0\7m_value\0\x08\3\0\0\0\x0B"s);
    const std::string text(200, 'x');
    // Lengths are written seven bits at a time, low bits first. 200 is 72 + 128, so the first byte
    // is 72 with the top bit set, 0xC8, and the second is 1.
    EXPECT_EQ(SerializeBinary(text), header + "\6\1\0\0\0\xC8\1"s + text + "\x0B");
}

TEST(BinaryFormatTest, ReadsWhatItWroteAndNothingThatIsCutShortOrForeign) {
    for (const BinaryValue& value :
         std::vector<BinaryValue>{-3, true, 0.1f, 0.1, "你"s, RECORD, TriggerData()}) {
        const std::string bytes = SerializeBinary(value);
        EXPECT_TRUE(DeserializeBinary(bytes) == value) << value.index();
        // Tries every shorter prefix, the empty one included.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(DeserializeBinary(bytes.substr(0, length)), BinaryFormatError);
        }
    }
    for (const char* name : {"TriggerData", "lastLevel"}) {
        std::string bytes = SerializeBinary(RECORD);
        bytes[bytes.find(name)] = 'X';
        EXPECT_THROW(DeserializeBinary(bytes), BinaryFormatError) << name;
    }
}

TEST(BinaryFormatTest, AnyChangedByteGivesAValueOrTheFormatsOwnError) {
    const std::string sound = SerializeBinary(RECORD);
    int rejected = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const char byte : {'\0', '\x7F', '\xFF'}) {
            try {
                // A changed byte may still give a value, for example another letter in the map's
                // name, so the result is ignored. An exception of another type would leave the
                // loop and fail the test.
                DeserializeBinary(std::string(sound).replace(i, 1, 1, byte));
            } catch (const BinaryFormatError&) {
                ++rejected;
            }
        }
    }
    EXPECT_GT(rejected, 0);
}

TEST_F(BinaryPrefsTest, SavesOnLosingTheFocusAndOnQuitting) {
    BinaryPrefs::SetClass("rule", RECORD);
    EXPECT_TRUE(BinaryPrefs::HasKey("rule"));
    // With true the question is about the saved file, which does not exist until the focus is
    // lost.
    EXPECT_FALSE(BinaryPrefs::HasKey("rule", true));
    Application::Get().SetFocus(false);
    EXPECT_TRUE(BinaryPrefs::HasKey("rule", true));

    // Writes into the stored object itself, with no second SetClass; the save on quitting has to
    // pick the change up.
    BinaryPrefs::GetClass<TriggerData>("rule")->lastLevel = 7;
    Restart();
    EXPECT_EQ(BinaryPrefs::GetClass<TriggerData>("rule")->lastLevel, 7);
    EXPECT_EQ(BinaryPrefs::GetClass<TriggerData>("rule")->lastDate.Kind(), DateTimeKind::Local);

    BinaryPrefs::DeleteKey("rule");
    Restart();
    EXPECT_FALSE(BinaryPrefs::HasKey("rule"));
}

TEST_F(BinaryPrefsTest, AnotherTypeOrADamagedFileReadsAsTheDefault) {
    // A true result from ReplaceFile means failure.
    ASSERT_FALSE(ReplaceFile(Application::DataFolder() / "damaged.kavrinsave", "garbage"));
    BinaryPrefs::SetInt("three", 3);
    EXPECT_EQ(BinaryPrefs::GetInt("damaged", 8), 8);
    // The stored int is not converted: the read gives the default and logs an error, and the value
    // itself stays as it was.
    EXPECT_EQ(BinaryPrefs::GetDouble("three", 1.5), 1.5);
    EXPECT_EQ(BinaryPrefs::GetInt("three"), 3);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("Failed to deserialize. Reason : "));
    EXPECT_EQ(errors[1], "The type saved on this key doesn't match.");
}

TEST_F(BinaryPrefsTest, OneFailedKeyStopsNoOtherAndIsNotForgotten) {
    const std::filesystem::path obstacle = Application::DataFolder() / "a.kavrinsave";
    // A folder with the file's name makes the save of "a" fail, while "b" must still be written.
    std::filesystem::create_directory(obstacle);
    BinaryPrefs::SetInt("a", 1);
    BinaryPrefs::SetInt("b", 2);
    BinaryPrefs::ForceSave();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(BinaryPrefs::HasKey("b", true));

    std::filesystem::remove(obstacle);
    // With the folder gone, quitting writes "a", although it was not set again since the failed
    // save.
    Restart();
    EXPECT_EQ(BinaryPrefs::GetInt("a"), 1);
}

TEST_F(BinaryPrefsTest, AKeyCannotLeaveTheDataFolder) {
    const TemporaryFolder outside;
    // Joined to a folder, an absolute path would replace it, and the "../" below would climb out
    // of it. Both keys are refused with an error.
    BinaryPrefs::SetObject((outside.Path() / "key").string(), 1);
    BinaryPrefs::SetInt("../" + outside.Path().filename().string() + "/key", 1);
    BinaryPrefs::ForceSave();
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

constexpr int KEYS = 8;

std::string PageOf(int round) {
    return std::to_string(round) + std::string(4000, '.');
}

bool IsAPage(std::string_view text) {
    const std::size_t digits = text.find('.');
    // From the first dot on there must be exactly 4000 dots, so a page that was cut short or mixed
    // with another fails. Which round it comes from is left open, since a kill may fall between
    // two keys.
    return digits > 0 && digits != std::string_view::npos && text.substr(digits) == std::string(4000, '.');
}

/// Saves every key, stamped with the round's number, for ever, and writes a byte to `ready` after the first.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ready) {
    Application application({.dataFolder = folder});
    for (int round = 1;; ++round) {
        for (int key = 0; key < KEYS; ++key) {
            BinaryPrefs::SetString(std::to_string(key), PageOf(round));
        }
        BinaryPrefs::ForceSave();
        // The exchange sets ready to -1, so the byte is sent once, after all keys have been saved
        // for the first time.
        if (ready >= 0 && write(std::exchange(ready, -1), "!", 1) != 1) {
            _exit(1);
        }
    }
}

TEST(BinaryPrefsCrashTest, AKilledProcessLeavesEveryFileWhole) {
    const TemporaryFolder folder;
    // The fixed seed gives the same waits on every run, though where the kill lands still depends
    // on the machine.
    Generator chance(2);
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Does not return, so the child never goes on into the rest of the test.
            SaveUntilKilled(folder.Path(), ends[1]);
        }
        // With this end left open, the read below would wait for ever if the child ended early;
        // closed, it returns 0 and the check fails.
        close(ends[1]);
        char byte = 0;
        EXPECT_EQ(read(ends[0], &byte, 1), 1);
        // Waits up to 5 milliseconds, so the kill falls at different points of a save.
        usleep(chance.Range(0, 5000));
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened again.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        const Application reopened({.dataFolder = folder.Path()});
        const Tracked listener;
        std::vector<std::string> errors;
        Log::Written.Connect(listener, [&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        for (int key = 0; key < KEYS; ++key) {
            ASSERT_TRUE(IsAPage(BinaryPrefs::GetString(std::to_string(key)))) << "key " << key;
        }
        ASSERT_EQ(errors, std::vector<std::string>());
    }
}

using PersistenceControllerTest = EngineTest;

TEST_F(PersistenceControllerTest, StoresUnderItsPrefixInFixedEncodings) {
    struct : AbstractPersistenceController {
        std::string_view KeyPrefix() const override { return "WordHunt"; }
    } saves;
    saves.SetLong("start", -5'000'000'000);
    saves.SetInt("two", 2);
    saves.SetString("word", "hole");
    // The number is kept as decimal text; -5000000000 would not fit into 32 bits.
    EXPECT_EQ(Preferences::GetString("Kavrin_WordHunt_start"), "-5000000000");
    EXPECT_EQ(saves.GetLong("start"), -5'000'000'000);
    // "hole" is not a number, so the default comes back.
    EXPECT_EQ(saves.GetLong("word", -1), -1);
    // A stored 2 reads as false, and the default is not used because the key exists.
    EXPECT_FALSE(saves.GetBool("two", true));
}

} // namespace
