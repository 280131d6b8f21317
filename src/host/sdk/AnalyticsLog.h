#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace game {

struct AnalyticsEvent;

/// Appends events to a file, one JSON object a line. Nothing is sent anywhere. A full file takes the place of
/// the one before it, so the two never hold more than twice the limit.
class AnalyticsLog {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::string_view PREVIOUS_FILE_NAME = "analytics.1.jsonl";

    explicit AnalyticsLog(std::filesystem::path folder, std::uintmax_t maxBytes = 1 << 20);

    /// A file that cannot be written is one warning; its events are dropped.
    void Append(const AnalyticsEvent& event);
    void Erase();

private:
    void Open();
    void Rotate();

    std::filesystem::path _folder;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    std::ofstream _file;
    bool _warned = false;
};

} // namespace game
