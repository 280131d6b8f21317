#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// What missions, achievements and events count on finding on a map. Counts are the least that will do.
struct MapDemands {
    using Counts = std::vector<std::pair<std::string_view, int>>;

    /// None for a map that the table lacks.
    static const MapDemands* Of(std::string_view id);

    std::string_view id;
    int points = 0;
    Counts groups;
    /// Parted by spaces.
    std::string_view landmarks;
    std::string_view tags;
    int mostPoints = 12000;
    int objects = 1200;
    int models = 25;
    /// Those that are not in the common files.
    int ownModels = 15;
    /// Every size up to this one occurs.
    int sizesUpTo = 12;
    int candyCanes = 0;
    /// A lesson for one player: no rivals' spawn points, movers, pickups or markers.
    bool isTutorial = false;
};

} // namespace game
