/*
 * Writes each event with its UTC time as one line, opening the file at the first Append. `_bytes`
 * follows the file's size, so that no write has to measure it; Open and Rotate set it and Append
 * raises it.
 */
#include "host/sdk/AnalyticsLog.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "host/sdk/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace game {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder, std::uintmax_t maxBytes)
    : _folder(std::move(folder)), _maxBytes(maxBytes) {}

void AnalyticsLog::Append(const AnalyticsEvent& event) {
    nlohmann::ordered_json json = event.ToJson();
    json["time"] = engine::DateTime::UtcNow().ToRoundTripString();
    // Compact output escapes line breaks inside strings, which keeps an event on one line. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string line = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!_file.is_open()) {
        Open();
    }
    // With a limit of 100 and 90 bytes written, a line of 10 still fits, and one of 11 rotates
    // first.
    if (_bytes + line.size() > _maxBytes) {
        Rotate();
    }
    _bytes += line.size();
    if (!(_file << line << std::flush) && !std::exchange(_warned, true)) {
        engine::Log::Warning("{} cannot be written; analytics are not recorded",
                             (_folder / FILE_NAME).string());
    }
}

void AnalyticsLog::Erase() {
    // Closing makes the next Append open a new file; an open stream would go on writing to the
    // removed one.
    _file.close();
    std::error_code ignored;
    std::filesystem::remove(_folder / FILE_NAME, ignored);
    std::filesystem::remove(_folder / PREVIOUS_FILE_NAME, ignored);
}

void AnalyticsLog::Open() {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_folder / FILE_NAME, missing);
    // What earlier launches wrote counts towards the limit; a missing file counts as 0.
    _bytes = missing ? 0 : size;
    _file.open(_folder / FILE_NAME, std::ios::app);
}

void AnalyticsLog::Rotate() {
    _file.close();
    // Should the renaming fail, the old lines are lost instead: the limit holds either way.
    std::error_code ignored;
    std::filesystem::rename(_folder / FILE_NAME, _folder / PREVIOUS_FILE_NAME, ignored);
    _file.open(_folder / FILE_NAME, std::ios::trunc);
    _bytes = 0;
}

} // namespace game
