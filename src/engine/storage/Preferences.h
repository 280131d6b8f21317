#pragma once

#include "engine/core/Saturate.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferencesWriter;
struct WriteOutcome;

/// Something wrong with the saves as they were read, which the player has to be told.
struct SavesNotice {
    enum class Kind {
        /// The file was not a sound database, or was empty beside its log. Both were kept aside, and the game
        /// starts afresh.
        Damaged,
        /// It could be read but not written. What it held went into a fresh file in its place, and the old
        /// one
        /// was kept aside: nothing is lost.
        Rewritten,
        /// Neither it nor a fresh file beside it can be written, so what is played now may not be kept.
        Unwritable,
    };
    Kind kind = Kind::Damaged;
    /// Where the old file was kept; for Unwritable, the file itself.
    std::filesystem::path file;
};

/// The data folder cannot be used, as when another copy of the game has it. The message is one sentence.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Small saved values. Reading and writing only touch memory; all of a frame's changes are handed to a writer
/// thread together as it ends, and reach the disk in one transaction, so a price is never taken without its
/// goods. Frames are written in their order, and a kill loses at most the last frame that ended. A key that
/// holds another type reads as that type where it can (130.0 or "130" as the int 130, 7 as the text "7");
/// otherwise it reads as the fallback, and that is logged once for the key.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Keeps other processes out of the folder for as long as it lives. Throws StorageError.
    explicit Preferences(const std::filesystem::path& folder);
    /// Flushes.
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// An int that is true only when it is exactly 1.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
    static void Set(std::string_view key, Value value);
    /// Counts from `fallback` when the key holds no int, and stops at the ends of the range.
    static void AddToInt(std::string_view key, int amount, int fallback = 0) {
        SetInt(key, SaturatingAdd(GetInt(key, fallback), amount));
    }

    static bool HasKey(std::string_view key) { return All().contains(key); }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Values& All() { return Get()._values; }
    /// What was wrong with the file as it was read, if anything.
    static const std::optional<SavesNotice>& Notice() { return Get()._notice; }

    /// Raised on the main thread when a write fails after the one before succeeded.
    Signal<> SavingFailed;

    /// Rarely needed. After a failed write the store rests a few seconds; this has it try as this frame ends.
    static void Save() { Get()._nextAttempt = {}; }

    /// For the application: hands the frame's changes to the writer, unless it is resting after a failure.
    /// Waits only while the frame before is still being written.
    void EndFrame();
    /// Writes every change now and waits for the disk: for quitting, and for whatever reads the file. A
    /// failure is logged, and the changes are kept for the next attempt.
    void Flush();

private:
    void HandOver();
    /// A failed batch's keys count as changed again, with whatever values they hold by now.
    void Take(const std::optional<WriteOutcome>& outcome);
    /// Logs the first time that `key` is read as another type than it holds.
    void ReportMismatch(std::string_view key, const Value& held, std::string_view wanted);

    Values _values;
    Keys _changed;
    Keys _mismatched;
    std::optional<SavesNotice> _notice;
    bool _failing = false;
    double _nextAttempt = 0;
    std::unique_ptr<PreferencesWriter> _writer;
};

} // namespace engine
