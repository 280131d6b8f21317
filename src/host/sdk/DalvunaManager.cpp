/*
 * Holds the configuration in use and the player's cohort in it. The constructor takes the cached
 * document and Deliver takes a new one, both through Use, which chooses the cohort again so that
 * the two match. The player's percentile is kept in the preferences, which makes that choice
 * repeatable across launches.
 */
#include "host/sdk/DalvunaManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace game {

using engine::Preferences;

namespace {

constexpr std::string_view CACHE_FILE = "config.cache.json";
constexpr std::string_view PERCENTILE_KEY = "DALVUNA_PERCENTILE";

/// Drawn once, so that a player stays in a cohort for as long as the shares stay.
int PlayerPercentile() {
    int percentile = Preferences::GetInt(PERCENTILE_KEY, -1);
    // The default of -1 fails this test, so a missing value and a damaged one are both drawn anew.
    if (percentile < 0 || percentile >= 100) {
        percentile = engine::Random::Range(0, 100);
        Preferences::SetInt(PERCENTILE_KEY, percentile);
    }
    return percentile;
}

std::string ChooseCohort(const std::vector<Cohort>& cohorts) {
    const std::string forced = Preferences::GetString(DalvunaManager::FORCED_COHORT_KEY);
    // A forced name counts only if it is the control cohort or occurs in this document; otherwise
    // the percentile decides.
    if (forced == DalvunaManager::CONTROL_COHORT || std::ranges::count(cohorts, forced, &Cohort::name) > 0) {
        return forced;
    }
    // The shares are laid end to end. With A at 20 and B at 30, percentiles 0 to 19 get A, 20 to
    // 49 get B, and the rest get the control cohort. Changing A's share therefore moves B's
    // players too.
    int taken = 0;
    for (const Cohort& cohort : cohorts) {
        taken += cohort.percent;
        if (PlayerPercentile() < taken) {
            return cohort.name;
        }
    }
    return std::string(DalvunaManager::CONTROL_COHORT);
}

} // namespace

DalvunaManager::DalvunaManager(const std::filesystem::path& dataFolder)
    : _cacheFile(dataFolder / CACHE_FILE) {
    const std::optional<std::string> cached = engine::ReadFile(_cacheFile);
    if (!cached) {
        return;
    }
    try {
        // If Parse throws, the empty configuration, the control cohort and `_hasCache` at false
        // all stay, so the next Deliver replaces the bad file.
        Use(RemoteConfiguration::Parse(*cached, _cacheFile.string()));
        _hasCache = true;
    } catch (const ConfigurationError& error) {
        engine::Log::Warning("{}, so it is ignored", error.what());
    }
}

std::vector<Cohort> DalvunaManager::Cohorts() {
    return Exists() ? Get()._configuration.Cohorts() : std::vector<Cohort>();
}

// Leaves the target as it is when the service is not running.
void DalvunaManager::Apply(std::string_view item, const engine::ValueView& target) {
    if (Exists()) {
        Get()._configuration.Apply(item, Get()._cohort, target);
    }
}

void DalvunaManager::WarnOfItemsOtherThan(std::span<const std::string_view> known) {
    if (!Exists()) {
        return;
    }
    for (const std::string& name : Get()._configuration.ItemNames()) {
        if (std::ranges::find(known, name) == known.end()) {
            engine::Log::Warning("{} is not a known configuration item", name);
        }
    }
}

void DalvunaManager::Deliver(RemoteConfiguration configuration) {
    // Must be compared before Use replaces `_configuration`. Without a cache the document is
    // written in any case.
    const bool stored = _hasCache && configuration.ToText() == _configuration.ToText();
    Use(std::move(configuration));
    if (!stored) {
        Store();
    }
}

void DalvunaManager::Use(RemoteConfiguration configuration) {
    _configuration = std::move(configuration);
    // Follows the assignment, because the cohorts must come from the new document.
    _cohort = ChooseCohort(_configuration.Cohorts());
}

void DalvunaManager::Store() const {
    std::error_code error;
    // An empty document removes the cache, so the next launch starts with no configuration. It is
    // no error if the file does not exist.
    if (_configuration.IsEmpty()) {
        std::filesystem::remove(_cacheFile, error);
    } else {
        error = engine::ReplaceFile(_cacheFile, _configuration.ToText());
    }
    // A failure here affects only later launches; this one already uses the new document.
    if (error) {
        engine::Log::Warning("{} cannot be updated: {}", _cacheFile.string(), error.message());
    }
}

} // namespace game
