/*
 * Loads the endless mode's balance from a JSON asset over built-in defaults and puts back the
 * defaults of numbers that would break the mode. Load reads the file and then has KeepSafe run the
 * rule tables, whose entries point at fields of the settings. Current prefers the open manager,
 * which is itself a set of settings, and otherwise serves a copy loaded on first need.
 */
#include "endless/core/Balance.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"

#include <nlohmann/json.hpp>

namespace game::endless {

using namespace engine;

namespace {

// T is the type of the checked field, so fields of another type need a table of their own.
template <class T>
struct Rule {
    const char* name;
    T BalanceSettings::*field;
    bool (*fits)(T);
};

// Exactly 1 is refused too, since multiplying by it never raises anything.
bool Grows(float multiplier) {
    return multiplier > 1;
}

// Both ends are allowed; a NaN fails the comparisons and so gets its default.
bool IsChance(float chance) {
    return chance >= 0 && chance <= 1;
}

bool IsPositive(std::int32_t value) {
    return value >= 1;
}

/// Numbers that would stall, loop or break the mode.
constexpr Rule<float> FLOAT_RULES[] = {
    {"RequiredPointsMultiplier", &BalanceSettings::RequiredPointsMultiplier, Grows},
    {"SizePriceMultiplier", &BalanceSettings::SizePriceMultiplier, Grows},
    {"ValuePriceMultiplier", &BalanceSettings::ValuePriceMultiplier, Grows},
    {"SpawnPriceMultiplier", &BalanceSettings::SpawnPriceMultiplier, Grows},
    {"MagnetPriceMultiplier", &BalanceSettings::MagnetPriceMultiplier, Grows},
    {"SpeedPriceMultiplier", &BalanceSettings::SpeedPriceMultiplier, Grows},
    {"OfflinePriceMultiplier", &BalanceSettings::OfflinePriceMultiplier, Grows},
    {"LuckPriceMultiplier", &BalanceSettings::LuckPriceMultiplier, Grows},
    {"coinVsGemChance", &BalanceSettings::coinVsGemChance, IsChance},
    {"LuckStartValue", &BalanceSettings::LuckStartValue, IsChance},
    {"LuckStepValue", &BalanceSettings::LuckStepValue, IsChance},
    {"LuckMaxValue", &BalanceSettings::LuckMaxValue, IsChance},
};

constexpr Rule<std::int32_t> WHOLE_RULES[] = {
    {"StartRequiredPoints", &BalanceSettings::StartRequiredPoints, IsPositive},
};

/// The least and the most of a range, both back to their defaults when the least is above the most.
struct Range {
    const char* least;
    const char* most;
    float BalanceSettings::*low;
    float BalanceSettings::*high;
};

constexpr Range RANGES[] = {
    {"SpawnMinValue", "StartCooldown", &BalanceSettings::SpawnMinValue, &BalanceSettings::StartCooldown},
    {"minAngle", "maxAngle", &BalanceSettings::minAngle, &BalanceSettings::maxAngle},
};

template <class T>
void Apply(const Rule<T>& rule, BalanceSettings& settings) {
    static const BalanceSettings DEFAULTS;
    T& value = settings.*rule.field;
    // A SizePriceMultiplier of 0.9 is not above 1, so it is logged and replaced, while the other
    // fields stay as read.
    if (!rule.fits(value)) {
        Log::Warning("The endless balance keeps {} = {}: {} is out of range", rule.name, DEFAULTS.*rule.field,
                     value);
        value = DEFAULTS.*rule.field;
    }
}

void Apply(const Range& range, BalanceSettings& settings) {
    static const BalanceSettings DEFAULTS;
    // Equal ends pass. Both are reset together, because one default beside one loaded number could
    // still be the wrong way round.
    if (settings.*range.low > settings.*range.high) {
        Log::Warning("The endless balance keeps its {} and {}: {} is above {}", range.least, range.most,
                     settings.*range.low, settings.*range.high);
        settings.*range.low = DEFAULTS.*range.low;
        settings.*range.high = DEFAULTS.*range.high;
    }
}

} // namespace

void BalanceManager::KeepSafe(BalanceSettings& settings) {
    for (const Rule<float>& rule : FLOAT_RULES) {
        Apply(rule, settings);
    }
    for (const Rule<std::int32_t>& rule : WHOLE_RULES) {
        Apply(rule, settings);
    }
    for (const Range& range : RANGES) {
        Apply(range, settings);
    }
}

BalanceSettings BalanceManager::Load() {
    BalanceSettings settings;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(settings), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Error("The endless mode keeps its built-in balance: {}", error.what());
        // The read may have failed after filling some fields, so all go back to their defaults
        // instead of staying a mix.
        settings = {};
    }
    // Runs after the fallback as well, so both roads leave through the same checks.
    KeepSafe(settings);
    return settings;
}

const BalanceSettings& BalanceManager::Current() {
    if (const BalanceManager* open = Instance()) {
        return *open;
    }
    static Static<std::optional<BalanceSettings>> file;
    // A failed read also fills this, with defaults, so the file is not tried again while it is
    // held.
    if (!*file) {
        *file = Load();
    }
    return **file;
}

void BalanceManager::Build() {
    // The cast assigns only the settings part and leaves the rest of the manager alone.
    static_cast<BalanceSettings&>(*this) = Load();
}

} // namespace game::endless
