/*
 * Answers questions about the switches that one flag cannot settle: rules that combine several
 * values, lookup by map id, and a list for the override panel. The two rules read other switches
 * through FeatureManager::Config(), so asking for Missions2 or CurrencyV2 can lead on to
 * WorldsShop or UpgradablePowerups.
 */
#include "foundation/features/FeatureConfiguration.h"

#include "engine/storage/Reflection.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "host/sdk/AnalyticsStorageHelper.h"

namespace game {

namespace {

// Ids are matched exactly, so "FarmV2" finds no row here and counts as inactive.
constexpr std::pair<std::string_view, Feature FeatureConfiguration::*> MAP_SWITCHES[] = {
    {"City", &FeatureConfiguration::CityMap},   {"Pirates", &FeatureConfiguration::PiratesMap},
    {"Scifi", &FeatureConfiguration::ScifiMap}, {"Office", &FeatureConfiguration::OfficeMap},
    {"Farm", &FeatureConfiguration::FarmMap},   {"Winter", &FeatureConfiguration::WinterMap},
    {"Mars", &FeatureConfiguration::MarsMap},   {"Western", &FeatureConfiguration::WesternMap},
    {"Mall", &FeatureConfiguration::MallMap},
};

} // namespace

bool FeatureConfiguration::AreMissionsOn(Items items) {
    return items.generalConfig.IsMissions2Enabled ||
           (FeatureManager::Config().WorldsShop &&
            items.worldsShopConfig.FirstGemsAppearance <= AnalyticsStorageHelper::GetGameCount());
}

bool FeatureConfiguration::IsCurrencyOn(Items) {
    return OptimizationHelper::IsUpgradablePowerupsEnabled();
}

bool FeatureConfiguration::IsMapActive(std::string_view id) const {
    return std::ranges::any_of(MAP_SWITCHES,
                               [&](const auto& map) { return map.first == id && this->*map.second; });
}

// The pointers lead into this object, so they hold only as long as it stays in place.
std::vector<std::pair<std::string_view, Feature*>> FeatureConfiguration::Switches() {
    std::vector<std::pair<std::string_view, Feature*>> switches;
    engine::ForEachMember(
        *this, [&](std::string_view name, Feature& feature) { switches.emplace_back(name, &feature); });
    return switches;
}

} // namespace game
