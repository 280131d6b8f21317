/*
 * Keeps an event's properties in a plain list and writes them as JSON in that order. Additions
 * look the key up first, a linear search, so keys stay unique. An event's context is written the
 * same way as its properties.
 */
#include "host/sdk/AnalyticsEvent.h"

#include "engine/core/Parse.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// In the order of AnalyticsProvider's members, since ToJson uses the enum's value as the index.
constexpr std::array PROVIDER_NAMES{"KavrinAnalytics", "GameAnalytics", "Mixpanel", "FirebaseAnalytics",
                                    "Adjust"};

template <class T>
Json ValueToJson(const T& value) {
    return value;
}

// Overload resolution prefers this to the template for floats. Plain widening would write 0.1f as
// 0.10000000149011612.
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

const EventValue& EventProperties::at(std::string_view key) const {
    const auto found = Find(key);
    if (found == _entries.end()) {
        throw std::out_of_range(fmt::format("an event has no property \"{}\"", key));
    }
    return found->second;
}

// A new key starts as false, the first alternative's default. The reference holds only until the
// next addition, which may move the entries.
EventValue& EventProperties::operator[](std::string_view key) {
    if (!contains(key)) {
        _entries.emplace_back(std::string(key), EventValue());
    }
    // Find gives a const iterator, so its position is used to reach the entry for writing.
    return _entries[static_cast<std::size_t>(Find(key) - _entries.begin())].second;
}

bool EventProperties::emplace(std::string key, EventValue value) {
    if (contains(key)) {
        return false;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
}

// The first of two equal keys wins: {"a", 1} followed by {"a", 2} keeps 1.
void EventProperties::insert(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        emplace(entry.first, entry.second);
    }
}

// Merging an object with itself adds nothing, so the loop's iterators stay valid.
void EventProperties::merge(const EventProperties& other) {
    for (const Entry& entry : other) {
        emplace(entry.first, entry.second);
    }
}

std::vector<EventProperties::Entry>::const_iterator EventProperties::Find(std::string_view key) const {
    return std::ranges::find(_entries, key, &Entry::first);
}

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
