#pragma once

#include "engine/storage/Record.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace game {

/// A configuration file that is missing or is not a JSON object. The message is one line and names the file.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A share of the players that gets other values.
struct Cohort {
    std::string name;
    std::string uuid;
    int percent = 0;
};

/// A configuration document: an object keyed by class name, and optionally a list of cohorts, each with items
/// that are laid over the common ones field by field. It needs nothing running, so it can be read, and
/// refused, before the game starts.
///
///     {"GameDurationConfig": {"GameDurationInSeconds": 90},
///      "cohorts": [{"name": "long", "percent": 25, "items": {"GameDurationConfig": {...}}}]}
class RemoteConfiguration {
public:
    /// Holds no item.
    RemoteConfiguration();

    /// `origin` names the text in messages. These two throw ConfigurationError.
    static RemoteConfiguration Parse(std::string_view text, std::string_view origin);
    static RemoteConfiguration Read(const std::filesystem::path& file);
    /// The `chosen` file, which throws ConfigurationError if it cannot be read. Without one, config.json in
    /// the data folder if it is there and sound, else no item; a broken config.json is logged.
    static RemoteConfiguration Find(const std::filesystem::path& chosen,
                                    const std::filesystem::path& dataFolder);

    bool IsEmpty() const;
    std::string ToText() const;
    const std::vector<Cohort>& Cohorts() const { return _cohorts; }
    /// The common items' names and every cohort's, sorted.
    std::vector<std::string> ItemNames() const;
    /// Lays the item of that name over `target`, and then the cohort's version of it.
    void Apply(std::string_view item, std::string_view cohort, const engine::ValueView& target) const;

private:
    void AddCohort(nlohmann::json entry, const std::string& place);

    using Items = std::shared_ptr<const nlohmann::json>;

    Items _document;
    std::vector<Cohort> _cohorts;
    /// In step with the cohorts.
    std::vector<Items> _cohortItems;
};

} // namespace game
