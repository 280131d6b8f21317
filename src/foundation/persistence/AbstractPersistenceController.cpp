/*
 * Gives a feature typed access to the shared preferences, with its prefix put on each key just
 * before the call. Callers pass bare keys, and the 64-bit pair gets its prefix by going through
 * the string pair. The setters do not call Save, so a caller does that after its writes.
 */
#include "foundation/persistence/AbstractPersistenceController.h"

#include "engine/core/Parse.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace game {

using engine::Preferences;

std::string AbstractPersistenceController::GetKey(std::string_view key) const {
    // A prefix of "Shop" and a key of "visits" give "Kavrin_Shop_visits". Saved values are found
    // by this text, so a change to the format or to a prefix leaves them behind.
    return fmt::format("Kavrin_{}_{}", KeyPrefix(), key);
}

bool AbstractPersistenceController::GetBool(std::string_view key, bool defaultValue) const {
    return Preferences::GetBool(GetKey(key), defaultValue);
}

void AbstractPersistenceController::SetBool(std::string_view key, bool value) {
    Preferences::SetBool(GetKey(key), value);
}

int AbstractPersistenceController::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::GetInt(GetKey(key), defaultValue);
}

void AbstractPersistenceController::SetInt(std::string_view key, int value) {
    Preferences::SetInt(GetKey(key), value);
}

std::string AbstractPersistenceController::GetString(std::string_view key,
                                                     std::string_view defaultValue) const {
    return Preferences::GetString(GetKey(key), defaultValue);
}

void AbstractPersistenceController::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(GetKey(key), value);
}

std::int64_t AbstractPersistenceController::GetLong(std::string_view key, std::int64_t defaultValue) const {
    // The bare key goes in, as GetString adds the prefix itself; passing GetKey(key) would add it
    // twice.
    return engine::ParseLong(GetString(key)).value_or(defaultValue);
}

void AbstractPersistenceController::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

bool AbstractPersistenceController::HasKey(std::string_view key) const {
    return Preferences::HasKey(GetKey(key));
}

void AbstractPersistenceController::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(GetKey(key));
}

void AbstractPersistenceController::Save() {
    Preferences::Save();
}

} // namespace game
