#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

enum class AnalyticsProvider { KavrinAnalytics, GameAnalytics, Mixpanel, FirebaseAnalytics, Adjust };

using EventValue = std::variant<bool, int, std::int64_t, float, double, std::string, std::vector<int>>;
using EventProperties = std::map<std::string, EventValue, std::less<>>;

struct AnalyticsEvent {
    std::string name;
    EventProperties properties;
    /// "custom", or empty.
    std::string type;
    std::vector<AnalyticsProvider> providers;
    EventProperties context;

    /// Always has "name", "properties" and "providers" (by name); "type" and "context" only when set.
    nlohmann::json ToJson() const;
};

} // namespace game
