#pragma once

#include "drive/Session.h"

namespace game::drive {

/// Plays the game by lines of text.
class Driver {
public:
    /// Throws StorageError or ConfigurationError.
    explicit Driver(const Options& options) : _session(options) {}

    /// {"ok": true, ...} or {"ok": false, "error": ...}; null for a line that holds no command. A broken data
    /// file fails every later command too.
    Json Execute(std::string_view line);

private:
    Json Dispatch(Arguments& arguments);

    Session _session;
    /// Of the broken data file that stopped the game halfway through a frame.
    std::optional<std::string> _fatalError;
};

} // namespace game::drive
