#pragma once

#include "engine/storage/Preferences.h"

#include <cstdio>

struct sqlite3;

namespace engine {

/// The SQLite database behind Preferences, which is made by the first write. Everything throws StorageError.
class PreferencesFile {
public:
    static constexpr const char* NAME = "preferences.db";

    /// Locks the folder.
    explicit PreferencesFile(const std::filesystem::path& folder);

    /// A damaged file is moved aside, and reads as empty.
    Preferences::Values Load();
    /// Writes all the changed keys or none. One that has no value is deleted.
    void Write(const Preferences::Values& values, const Preferences::Keys& changed);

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
