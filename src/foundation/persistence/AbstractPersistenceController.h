#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Base of a feature's saved data: the preferences, with every key under the feature's prefix. Nothing is
/// cached.
class AbstractPersistenceController {
public:
    virtual ~AbstractPersistenceController() = default;

    virtual std::string_view KeyPrefix() const = 0;
    std::string GetKey(std::string_view key) const;

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    /// Stored as decimal text; any other text reads as the default.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
    void SetLong(std::string_view key, std::int64_t value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void Save();
};

} // namespace game
