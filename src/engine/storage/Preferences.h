#pragma once

#include "engine/core/Saturate.h"
#include "engine/core/Service.h"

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

/// The data folder cannot be used, as when another copy of the game has it. The message is one sentence.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Small saved values. Reading and writing only touch memory; all of a frame's changes are handed to a writer
/// thread together as it ends, and reach the disk in one transaction, so a price is never taken without its
/// goods. Frames are written in their order, and a kill loses at most the last frame that ended. A key that
/// holds another type reads as the default.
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

    Values _values;
    Keys _changed;
    bool _failing = false;
    double _nextAttempt = 0;
    std::unique_ptr<PreferencesWriter> _writer;
};

} // namespace engine
