#include "engine/storage/PreferencesFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/file.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value has no declared type, so each row keeps the one it was written with.
constexpr const char* SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// The file is not a sound database of ours, as opposed to being out of reach.
class DamageError : public StorageError {
public:
    using StorageError::StorageError;
};

int Checked(int status) {
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamageError(sqlite3_errstr(status));
    }
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw StorageError(sqlite3_errstr(status));
    }
    return status;
}

void Execute(sqlite3* database, const char* sql) {
    Checked(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Checked(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Values>
    void Run(const Values&... values) {
        int index = 0;
        (Checked(Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(_handle);
    }

    bool NextRow() { return Checked(sqlite3_step(_handle)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    /// Nothing for what the store would never have written.
    std::optional<Preferences::Value> Value(int column) const {
        const int type = sqlite3_column_type(_handle, column);
        if (type == SQLITE_TEXT) {
            return Text(column);
        }
        if (type == SQLITE_FLOAT) {
            return static_cast<float>(sqlite3_column_double(_handle, column));
        }
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(_handle, column))) {
            return sqlite3_column_int(_handle, column);
        }
        return std::nullopt;
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(_handle, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(_handle, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(_handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* _handle = nullptr;
};

Preferences::Values ReadAll(sqlite3* database) {
    if (Statement check(database, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") {
        Checked(SQLITE_CORRUPT);
    }
    Preferences::Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
        if (auto value = rows.Value(1)) {
            values.emplace(rows.Text(0), std::move(*value));
        }
    }
    return values;
}

/// A file of a later format, or one without permission to write, reads well and refuses the first write. A
/// change to the schema always writes, whatever the file holds; it is rolled back.
bool CanWrite(sqlite3* database) {
    const int status =
        sqlite3_exec(database, "BEGIN IMMEDIATE; CREATE TABLE write_probe (x)", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return status == SQLITE_OK;
}

fs::path LogOf(const fs::path& file) {
    return file.string() + "-wal";
}

/// Where a copy of the file is made before it takes the file's place.
fs::path FreshOf(const fs::path& file) {
    return file.string() + ".fresh";
}

/// The file and whatever SQLite keeps beside it. Throws StorageError if one of them stays.
void RemoveWithLog(const fs::path& file) {
    for (const fs::path& part : {file, LogOf(file), fs::path(file.string() + "-shm")}) {
        std::error_code error;
        if (fs::remove(part, error); error) {
            throw StorageError(fmt::format("{} cannot be removed: {}.", part.string(), error.message()));
        }
    }
}

void WriteRows(sqlite3* database, const PreferenceChanges& changes) {
    Statement put(database, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes) {
        if (value) {
            std::visit([&](const auto& held) { put.Run(key, held); }, *value);
        } else {
            remove.Run(key);
        }
    }
}

} // namespace

void PreferencesFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferencesFile::PreferencesFile(const fs::path& folder)
    : _path(fs::absolute(folder / NAME)), _lock(std::fopen((folder / "lock").c_str(), "ae")) {
    if (!_lock) {
        throw StorageError(
            fmt::format("The data folder {} cannot be used: {}.", folder.string(), std::strerror(errno)));
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StorageError(
            fmt::format("Another copy of the game is already running on {}.", folder.string()));
    }
}

Preferences::Values PreferencesFile::Load() {
    TakeOverFresh();
    std::error_code error;
    if (!fs::exists(_path, error) && !error) {
        return {};
    }
    // SQLite would take the empty file for a new database and delete the log, with whatever it held.
    if (fs::file_size(_path, error) == 0 && fs::file_size(LogOf(_path), error) > 0 && !error) {
        return SetAside("it is empty, beside its log");
    }
    try {
        return Read();
    } catch (const DamageError& damage) {
        _database.reset();
        return SetAside(damage.what());
    } catch (const StorageError& problem) {
        throw StorageError(
            fmt::format("The saved progress in {} cannot be read: {}.", _path.string(), problem.what()));
    }
}

Preferences::Values PreferencesFile::Read() {
    _database = Open(_path);
    Preferences::Values values = ReadAll(_database.get());
    if (!CanWrite(_database.get())) {
        Rewrite(values);
    }
    return values;
}

Preferences::Values PreferencesFile::SetAside(std::string_view damage) {
    const fs::path aside = MoveAside("damaged");
    Log::Error("The saved progress is damaged ({}). It was moved to {}, and the game starts afresh.", damage,
               aside.string());
    _notice = SavesNotice{.kind = SavesNotice::Kind::Damaged, .file = aside};
    return {};
}

void PreferencesFile::Rewrite(const Preferences::Values& values) {
    const fs::path fresh = FreshOf(_path);
    try {
        WriteFresh(fresh, values);
        _database.reset();
        const fs::path aside = MoveAside("unwritable");
        std::error_code error;
        fs::rename(fresh, _path, error);
        // Whatever is saved from now on goes to the fresh file, which the next start puts in place.
        _path = error ? fresh : _path;
        Log::Warning(
            "The saved progress could be read but not written, so it was copied to a fresh file. The "
            "old one was moved to {}.",
            aside.string());
        _notice = SavesNotice{.kind = SavesNotice::Kind::Rewritten, .file = aside};
    } catch (const StorageError& problem) {
        std::error_code ignored;
        if (fs::exists(_path, ignored)) {
            fs::remove(fresh, ignored);
            fs::remove(LogOf(fresh), ignored);
        }
        Log::Error("The saved progress in {} can be read but not written, nor copied to a fresh file ({}): "
                   "what is played now may not be kept.",
                   _path.string(), problem.what());
        _notice = SavesNotice{.kind = SavesNotice::Kind::Unwritable, .file = _path};
    }
}

void PreferencesFile::WriteFresh(const fs::path& fresh, const Preferences::Values& values) const {
    RemoveWithLog(fresh);
    PreferenceChanges all;
    for (const auto& [key, value] : values) {
        all.push_back({key, value});
    }
    // The checkpoint folds the log into the file, so that the file alone holds everything.
    const Database database = Open(fresh);
    Execute(database.get(), "BEGIN IMMEDIATE");
    WriteRows(database.get(), all);
    Execute(database.get(), "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
}

void PreferencesFile::TakeOverFresh() const {
    const fs::path fresh = FreshOf(_path);
    std::error_code error;
    if (!fs::exists(fresh, error)) {
        return;
    }
    if (fs::exists(_path, error)) {
        // The copy was cut short, and the old file is still whole.
        RemoveWithLog(fresh);
        return;
    }
    // The old file's log, if it was not moved with it, is in the copy already.
    RemoveWithLog(_path);
    fs::rename(fresh, _path, error);
    if (error) {
        throw StorageError(fmt::format("{} cannot be put in place: {}.", fresh.string(), error.message()));
    }
}

void PreferencesFile::Write(const PreferenceChanges& changes) {
    // After a failure the connection closes, which rolls back, and the next attempt opens a fresh one.
    Database database = _database ? std::move(_database) : Open(_path);
    Execute(database.get(), "BEGIN IMMEDIATE");
    WriteRows(database.get(), changes);
    Execute(database.get(), "COMMIT");
    _database = std::move(database);
}

PreferencesFile::Database PreferencesFile::Open(const fs::path& path) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(path.c_str(), &handle);
    Database database(handle);
    Checked(status);
    Execute(handle, SET_UP);
    return database;
}

fs::path PreferencesFile::MoveAside(std::string_view why) const {
    std::error_code error;
    std::string target;
    for (int number = 1; target.empty() || fs::exists(target, error); ++number) {
        target = fmt::format("{}.{}-{}", _path.string(), why, number);
    }
    fs::rename(_path, target, error);
    if (error) {
        throw StorageError(fmt::format("{} cannot be moved aside: {}.", _path.string(), error.message()));
    }
    fs::rename(LogOf(_path), LogOf(target), error);
    // A log left behind would be read into the next file of that name.
    RemoveWithLog(_path);
    return target;
}

} // namespace engine
