#pragma once

#include "match/core/maps/format/MapPlan.h"

#include <map>

namespace game {

/// What the normal layout holds at the start, pickups and chests aside. Of the movers, only their kinds
/// count.
struct MapCensus {
    explicit MapCensus(const MapPlan& plan);

    int objects = 0;
    int points = 0;
    int coins = 0;
    int gems = 0;
    int scenery = 0;
    std::map<int, int> sizes;
    std::map<std::string, int> models;
    std::map<FallingObjectType, int> types;
    /// Mission groups, landmarks and tags.
    std::map<std::string, int> groups;
    std::map<std::string, int> landmarks;
    std::map<std::string, int> tags;
};

/// A line for each way in which the map would let its players down; none for a sound map.
std::vector<std::string> BrokenRules(const MapPlan& plan);

} // namespace game
