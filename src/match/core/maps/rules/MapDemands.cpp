#include "match/core/maps/rules/MapDemands.h"

#include <algorithm>

namespace game {

const MapDemands* MapDemands::Of(std::string_view id) {
    static const MapDemands TABLE[] = {
        {.id = "City",
         .points = 3500,
         .groups = {{"Trees", 44}, {"Buildings", 173}},
         .landmarks = "TownHall Hospital Cop Park Skyscraper LampPost Trash",
         .tags = "PEOPLE_COP Bear Cat Cow Deer Elephant Giraffe Horse Penguin Rabbit Snake Spider Wolf",
         .mostPoints = 4500,
         .objects = 1500,
         .models = 40,
         .sizesUpTo = 15},
        {"Jurassic", 2000, {{"Volcanos", 1}}, "Volcano TRex Brachiosaurus Palms"},
        {"Pirates", 2700, {{"Barrels", 41}}, "Ship Skeleton Whale Fort Mansion Flowers Lighthouse"},
        {"Mall", 2200, {{"Carts", 35}, {"Trailers", 11}}, "Dumbell Arcade GiantChicken"},
        {"Scifi", 3000, {{"Robots", 5}, {"Tanks", 10}}, "Robot Tank SpaceShuttle SatelliteRadar"},
        {"Western", 1800, {{"RockingChair", 5}, {"Horses", 3}}, "Cactus Wagon Teepee TntBarrel Canoe"},
        {"Office", 3900, {{"Presentations", 6}, {"Laptops", 8}}, "Couch Chair Desk CardboardBox Laptop"},
        {"Mars", 2400, {}, "Rocket Astronaut SolarPanel Rock Base Barrel"},
        {"Farm", 7000, {{"Greenhouse", 173}, {"Barn", 4}}, "Watermelon Pumpkin Harvester Carrot"},
        {"Winter",
         2400,
         {{"Fountains", 2}, {"Campfires", 2}},
         "Snowman MarketStall PineTree HotDogMan House CastleTower"},
        {.id = "Christmas", .points = 2000, .candyCanes = 55},
        {.id = "Onboarding",
         .points = 360,
         .objects = 100,
         .models = 10,
         .ownModels = 0,
         .sizesUpTo = 4,
         .isTutorial = true},
    };
    const auto found = std::ranges::find(TABLE, id, &MapDemands::id);
    return found == std::end(TABLE) ? nullptr : found;
}

} // namespace game
