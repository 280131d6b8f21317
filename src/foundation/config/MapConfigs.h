#pragma once

#include "foundation/wallet/Currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MapsConfig {
    bool City = true;
    bool Pirates = false;
    bool Scifi = false;
    bool Office = false;
    bool Farm = false;
    bool Winter = false;
    bool Mars = false;
    bool Western = false;
    bool Mall = false;
};

struct BiggerMapsConfig {
    /// The ids of the maps that use their bigger layout.
    std::vector<std::string> BiggerMaps;
};

struct ImprovedSpawnsConfig {
    bool IsEnabled = false;
};

/// Nothing reads this yet.
struct FTUEFixedSpawnPointConfig {
    bool IsActive = false;
    int TargetLevel = 2;
};

struct OnboardingLevelConfig {
    bool IsEnabled = false;
};

struct WorldsShopConfig {
    struct WorldData {
        std::string id;
        Currency_Data cost;
    };

    bool IsEnabled = true;
    int FirstTimeAppearance = 5;
    float FirstGemsAppearance = 4;
    /// The share of a map's gems that are left active.
    float ActiveGemsPercentage = 0.3f;
    std::vector<std::string> SortedWorldsList{"City",    "Jurassic", "Pirates", "Mall", "Scifi",
                                              "Western", "Office",   "Mars",    "Farm", "Winter"};
    std::vector<int> SortedWorldsCost{0, 50, 50, 50, 50, 50, 50, 500, 500, 500};
    int StartingGems = 50;
    /// The exact name of a CurrencyType.
    std::string Currency = "Gems";

    /// Built once a run, from the first item asked. An unknown currency or a missing price gives the default
    /// shop.
    const std::vector<WorldData>& Worlds() const;
    /// A map that the shop does not list has no id here, and costs 100 gems.
    WorldData GetWorldData(std::string_view id) const;
};

} // namespace game
