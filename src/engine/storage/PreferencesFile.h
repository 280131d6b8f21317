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

    /// A damaged file is moved aside, and reads as empty.
    Preferences::Values Load();
    /// Writes all the changes or none, in one transaction.
    void Write(const PreferenceChanges& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    Database Open() const;
    std::filesystem::path MoveAside() const;

    std::filesystem::path _path;
    /// The system lets go of it however the process ends.
    std::unique_ptr<std::FILE, Closer> _lock;
    Database _database;
};

} // namespace engine
