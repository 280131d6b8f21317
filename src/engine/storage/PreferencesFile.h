#pragma once

#include "engine/storage/Preferences.h"

#include <cstdio>
#include <optional>
#include <vector>

struct sqlite3;

namespace engine {

/// A key's new value, or none when it was deleted.
struct PreferenceChange {
    std::string key;
    std::optional<Preferences::Value> value;
};
using PreferenceChanges = std::vector<PreferenceChange>;

/// The SQLite database behind Preferences, which is made by the first write. Everything throws StorageError.
class PreferencesFile {
public:
    static constexpr const char* NAME = "preferences.db";

    /// Locks the folder.
    explicit PreferencesFile(const std::filesystem::path& folder);

    /// A damaged file, or an empty one beside its log, is moved aside with the log, and reads as empty. A
    /// file that reads but refuses writes is copied into a fresh one that takes its place. Notice says which.
    Preferences::Values Load();
    /// Writes all the changes or none, in one transaction.
    void Write(const PreferenceChanges& changes);
    /// What Load found wrong, if anything.
    const std::optional<SavesNotice>& Notice() const { return _notice; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    static Database Open(const std::filesystem::path& path);
    Preferences::Values Read();
    Preferences::Values SetAside(std::string_view damage);
    void Rewrite(const Preferences::Values& values);
    void WriteFresh(const std::filesystem::path& fresh, const Preferences::Values& values) const;
    /// Finishes a rewrite that a kill interrupted: the fresh file is complete once the old one has gone.
    void TakeOverFresh() const;
    /// Moves the file and its log to a free name that ends in `why` and a number.
    std::filesystem::path MoveAside(std::string_view why) const;

    std::filesystem::path _path;
    std::optional<SavesNotice> _notice;
    /// The system lets go of it however the process ends.
    std::unique_ptr<std::FILE, Closer> _lock;
    Database _database;
};

} // namespace engine
