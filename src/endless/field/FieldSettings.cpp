/*
 * Loads the field's settings on first use and hands out the same object afterwards. Whether the
 * file was read or failed, the result is topped up so that its lists have the minimum lengths.
 */
#include "endless/field/FieldSettings.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"

#include <nlohmann/json.hpp>

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "endless/field.json";

/// What the field needs to be played at all, whatever the file says.
void Complete(FieldSettings& settings) {
    if (settings.objects.empty()) {
        settings.objects = {{"person", 1}};
    }
    while (settings.valuables.size() < 2) {
        settings.valuables.push_back({settings.valuables.empty() ? "coin" : "gem", 1});
    }
    // Repeats the last threshold, keeping the order ascending: {0.1} becomes four times 0.1, an
    // empty list four zeros.
    while (settings.objTypeChances.size() < 4) {
        settings.objTypeChances.push_back(settings.objTypeChances.empty() ? 0
                                                                          : settings.objTypeChances.back());
    }
}

} // namespace

FieldSettings LoadFieldSettings() {
    FieldSettings settings;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(settings), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Warning("The endless field keeps its built-in settings: {}", error.what());
        // A failure midway may leave some values already read, so all go back to defaults.
        settings = {};
    }
    // Needed after a failure too: the default objects and valuables are empty lists.
    Complete(settings);
    return settings;
}

const FieldSettings& Field() {
    static Static<std::optional<FieldSettings>> loaded;
    if (!*loaded) {
        *loaded = LoadFieldSettings();
    }
    return **loaded;
}

} // namespace game::endless
