#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

enum class AnalyticsProvider { KavrinAnalytics, GameAnalytics, Mixpanel, FirebaseAnalytics, Adjust };

using EventValue = std::variant<bool, int, std::int64_t, float, double, std::string, std::vector<int>>;

/// An event's properties, in the order in which they were added, which is the order that the dashboards show.
/// A key that is there already keeps its place and, except through [], its value.
class EventProperties {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventProperties() = default;
    EventProperties(std::initializer_list<Entry> entries) { insert(entries); }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool contains(std::string_view key) const { return Find(key) != _entries.end(); }
    /// Throws std::out_of_range for a key that is not there.
    const EventValue& at(std::string_view key) const;
    /// Adds the key at the end when it is new.
    EventValue& operator[](std::string_view key);

    /// False, and nothing changes, when the key is there already.
    bool emplace(std::string key, EventValue value);
    void insert(std::initializer_list<Entry> entries);
    /// Adds those of `other`'s keys that are new here, in `other`'s order.
    void merge(const EventProperties& other);

    bool operator==(const EventProperties&) const = default;

private:
    std::vector<Entry>::const_iterator Find(std::string_view key) const;

    std::vector<Entry> _entries;
};

struct AnalyticsEvent {
    std::string name;
    EventProperties properties;
    /// "custom", or empty.
    std::string type;
    std::vector<AnalyticsProvider> providers;
    EventProperties context;

    /// Always has "name", "properties" and "providers" (by name); "type" and "context" only when set. The
    /// properties keep their order.
    nlohmann::ordered_json ToJson() const;
};

} // namespace game
