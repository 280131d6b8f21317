/*
 * Loads the gift car's settings from JSON over the built-in defaults and keeps one copy for all
 * callers of Giftcars.
 */
#include "endless/giftcar/GiftcarSettings.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "endless/giftcar.json";

} // namespace

GiftcarSettings LoadGiftcarSettings() {
    GiftcarSettings settings;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(settings), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Warning("The gift car keeps its built-in settings: {}", error.what());
        // Drops fields that were already read before the error, so that file values and defaults
        // never mix.
        settings = {};
    }
    if (settings.waypoints.empty()) {
        // The manager picks a waypoint at random and needs at least one; the default is the
        // field's origin.
        settings.waypoints.push_back({});
    }
    return settings;
}

const GiftcarSettings& Giftcars() {
    static Static<std::optional<GiftcarSettings>> loaded;
    if (!*loaded) {
        *loaded = LoadGiftcarSettings();
    }
    return **loaded;
}

} // namespace game::endless
