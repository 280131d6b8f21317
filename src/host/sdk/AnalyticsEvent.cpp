#include "host/sdk/AnalyticsEvent.h"

#include "engine/core/Parse.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace game {

namespace {

using Json = nlohmann::json;

constexpr std::array PROVIDER_NAMES{"KavrinAnalytics", "GameAnalytics", "Mixpanel", "FirebaseAnalytics",
                                    "Adjust"};

template <class T>
Json ValueToJson(const T& value) {
    return value;
}

Json ValueToJson(float value) {
    return engine::WidenAsWritten(value);
}

Json PropertiesToJson(const EventProperties& properties) {
    Json json = Json::object();
    for (const auto& [key, value] : properties) {
        json[key] = std::visit([](const auto& held) { return ValueToJson(held); }, value);
    }
    return json;
}

} // namespace

Json AnalyticsEvent::ToJson() const {
    Json json{{"name", name}, {"properties", PropertiesToJson(properties)}, {"providers", Json::array()}};
    for (const AnalyticsProvider provider : providers) {
        json["providers"].push_back(PROVIDER_NAMES.at(static_cast<std::size_t>(provider)));
    }
    if (!type.empty()) {
        json["type"] = type;
    }
    if (!context.empty()) {
        json["context"] = PropertiesToJson(context);
    }
    return json;
}

} // namespace game
