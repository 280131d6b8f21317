/*
 * Reads the belly's two JSON assets on first use and keeps each parsed value in its own static
 * slot, so later calls do no file work. Both go through the same parse-or-default step, which
 * turns missing or broken text into a default-built value and a logged error. The layout also
 * passes through Parse, which takes text rather than a path and touches no slot.
 */
#include "liveops/belly/HoleBellyV2Layout.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/Record.h"

#include <optional>

namespace game {

namespace {

engine::Static<std::optional<HoleBellyV2Layout>> layout;
engine::Static<std::optional<HoleBellyV2Pile>> pile;

std::optional<std::string> ReadIfPresent(std::string_view file) {
    if (!engine::Assets::Has(file)) {
        return std::nullopt;
    }
    return engine::Assets::Read(file);
}

/// A belly without its data still opens: an empty chamber at the defaults.
template <class T>
T ParseOrDefault(std::string_view file, const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Error("{} is missing; the belly uses its defaults", file);
        return T{};
    }
    std::optional<T> read = engine::FromJson<T>(*text);
    if (!read) {
        engine::Log::Error("{} is not a JSON object; the belly uses its defaults", file);
    }
    return read.value_or(T{});
}

} // namespace

HoleBellyV2Layout HoleBellyV2Layout::Parse(const std::optional<std::string>& text) {
    HoleBellyV2Layout read = ParseOrDefault<HoleBellyV2Layout>(LAYOUT_FILE, text);
    // The defaults already carry the built-in flight through their member initialiser, so this
    // catches a file that parsed but gave no key or a single one.
    if (read.flight.size() < 2) {
        engine::Log::Error("{} has no flight into the belly; it flies the built-in one", LAYOUT_FILE);
        read.flight = BuiltInFlight();
    }
    return read;
}

/// From the home's camera down through the hole, then from high in the chamber down to the pile, under a
/// fade at the crossing.
std::vector<HoleBellyV2FlightKey> HoleBellyV2Layout::BuiltInFlight() {
    // The two keys at 1.2 make a cut: time, pitch and fade agree while the position changes space.
    // The times match the default crossingMarker of 1.2 and endMarker of 2.2, so change them
    // together.
    return {
        {.t = 0, .pitch = 38},
        {.t = 0.7f, .position = {0, 16, -9}, .pitch = 62},
        {.t = 1.2f, .position = {0, 1, -0.3f}, .pitch = 88, .fieldOfView = 60, .fade = 1},
        {.t = 1.2f, .position = {0, 34, -0.5f}, .pitch = 88, .fieldOfView = 60, .fade = 1, .inside = true},
        {.t = 2.2f, .position = {0, 17.5f, -3.8f}, .pitch = 68, .fieldOfView = 58, .inside = true},
    };
}

const HoleBellyV2Layout& HoleBellyV2Layout::Get() {
    // Defaults are kept like real data, so a missing file is looked for and logged once.
    if (!layout->has_value()) {
        *layout = Parse(ReadIfPresent(LAYOUT_FILE));
    }
    return **layout;
}

const HoleBellyV2Pile& HoleBellyV2Layout::Pile() {
    if (!pile->has_value()) {
        *pile = ParseOrDefault<HoleBellyV2Pile>(PILE_FILE, ReadIfPresent(PILE_FILE));
    }
    return **pile;
}

} // namespace game
