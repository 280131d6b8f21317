/*
 * Turns JSON text into a document of items and a checked list of cohorts, and lays those items
 * over objects that already hold their defaults. Reading a file ends in Parse, which throws on a
 * broken document but only logs and skips a bad cohort. Cohorts and their items sit in two lists
 * that share an index, so the position Apply finds in one leads into the other.
 */
#include "host/sdk/RemoteConfiguration.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <set>

namespace game {

namespace {

using Json = nlohmann::json;

constexpr const char* DEFAULT_FILE = "config.json";
constexpr const char* COHORTS_KEY = "cohorts";
constexpr const char* ITEMS_KEY = "items";
/// Copying and printing a document recurse, so an absurdly nested one would overflow the stack.
constexpr int MAX_DEPTH = 64;

// Parse errors and oversized numbers are turned into a ConfigurationError that names the origin.
// The refusals thrown inside the try block pass through, since neither handler catches their type.
Json ParseObject(std::string_view text, std::string_view origin) {
    const auto refuse = [origin](std::string_view problem) {
        return ConfigurationError(fmt::format("The configuration file {} {}", origin, problem));
    };
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        return depth <= MAX_DEPTH ? true : throw refuse("is nested too deeply");
    };
    try {
        Json json = Json::parse(text, limitDepth);
        return json.is_object() ? std::move(json)
                                : throw refuse("should hold a JSON object keyed by class name");
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, std::max<std::size_t>(error.byte, 1) - 1);
        throw refuse(fmt::format("is not JSON (line {})", std::ranges::count(before, '\n') + 1));
    } catch (const Json::out_of_range&) {
        throw refuse("holds a number that is too large");
    }
}

// An item that is not there leaves the target untouched, which is how defaults survive.
void ApplyFrom(const Json& items, std::string_view item, const engine::ValueView& target) {
    if (const auto found = items.find(item); found != items.end()) {
        engine::ReadJson(*found, target, item);
    }
}

} // namespace

// An empty object and not a null pointer, because the other methods dereference the document
// without a check.
RemoteConfiguration::RemoteConfiguration() : _document(std::make_shared<Json>(Json::object())) {}

RemoteConfiguration RemoteConfiguration::Parse(std::string_view text, std::string_view origin) {
    RemoteConfiguration configuration;
    configuration._document = std::make_shared<Json>(ParseObject(text, origin));
    const Json cohorts = configuration._document->value(COHORTS_KEY, Json::array());
    if (!cohorts.is_array()) {
        engine::Log::Warning("{} should be a list, so it is ignored", COHORTS_KEY);
        return configuration;
    }
    for (std::size_t i = 0; i < cohorts.size(); ++i) {
        configuration.AddCohort(cohorts[i], fmt::format("{}[{}]", COHORTS_KEY, i));
    }
    return configuration;
}

// The items are moved out first, which leaves ReadJson only the cohort's own fields. An entry
// without items is accepted with an empty set.
void RemoteConfiguration::AddCohort(Json entry, const std::string& place) {
    Json items = Json::object();
    if (entry.contains(ITEMS_KEY)) {
        items = std::move(entry[ITEMS_KEY]);
        entry.erase(ITEMS_KEY);
    }
    Cohort cohort;
    if (!engine::ReadJson(entry, engine::ViewOf(cohort), place) || cohort.name.empty() ||
        !items.is_object()) {
        engine::Log::Warning("{} needs a name and an object of items, so it is ignored", place);
        return;
    }
    // A share out of range is corrected and the cohort kept: 130 becomes 100, and -5 becomes 0.
    if (const int share = std::clamp(cohort.percent, 0, 100); share != cohort.percent) {
        engine::Log::Warning("{}.percent should lie within 0 to 100, so {} is used", place, share);
        cohort.percent = share;
    }
    // Both lists grow here and nowhere else. Adding to one alone would give later cohorts the
    // wrong items.
    _cohorts.push_back(std::move(cohort));
    _cohortItems.push_back(std::make_shared<Json>(std::move(items)));
}

RemoteConfiguration RemoteConfiguration::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        throw ConfigurationError(fmt::format("The configuration file {} cannot be read", file.string()));
    }
    return Parse(*text, file.string());
}

RemoteConfiguration RemoteConfiguration::Find(const std::filesystem::path& chosen,
                                              const std::filesystem::path& dataFolder) {
    if (!chosen.empty()) {
        return Read(chosen);
    }
    // With an error code to fill, exists answers false where it would otherwise throw.
    std::error_code ignored;
    const std::filesystem::path usual = dataFolder / DEFAULT_FILE;
    if (!std::filesystem::exists(usual, ignored)) {
        return {};
    }
    try {
        return Read(usual);
    } catch (const ConfigurationError& error) {
        // Nobody asked for this one, so it does not keep the game from starting.
        engine::Log::Error("{}, so every feature keeps its defaults", error.what());
        return {};
    }
}

// A document that holds nothing but cohorts does not count as empty.
bool RemoteConfiguration::IsEmpty() const {
    return _document->empty();
}

std::string RemoteConfiguration::ToText() const {
    return _document->dump();
}

std::vector<std::string> RemoteConfiguration::ItemNames() const {
    std::vector<Items> layers = _cohortItems;
    layers.push_back(_document);
    std::set<std::string> names;
    for (const Items& layer : layers) {
        for (const auto& item : layer->items()) {
            names.insert(item.key());
        }
    }
    // The list of cohorts is a key of the document but not an item.
    names.erase(COHORTS_KEY);
    return {names.begin(), names.end()};
}

// The cohort goes second so that its fields win over the common ones. An unknown or empty cohort
// name gets the common item alone, and of two cohorts with the same name the first counts.
void RemoteConfiguration::Apply(std::string_view item, std::string_view cohort,
                                const engine::ValueView& target) const {
    ApplyFrom(*_document, item, target);
    if (const auto found = std::ranges::find(_cohorts, cohort, &Cohort::name); found != _cohorts.end()) {
        ApplyFrom(*_cohortItems[found - _cohorts.begin()], item, target);
    }
}

} // namespace game
