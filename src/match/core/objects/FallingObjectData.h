#pragma once

#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace game {

enum class FallingObjectType { InanimateObject, People, Vehicle, Building, Animal };

/// The groups that daily missions count.
enum class DMObjectType {
    None,
    Buildings,
    Trees,
    Barrels,
    Horses,
    RockingChair,
    Trailers,
    Carts,
    Laptops,
    Presentations,
    Barn,
    Greenhouse,
    Campfires,
    Fountains,
    Tanks,
    Robots,
    Volcanos
};

/// The landmarks that achievements and in-match missions ask for.
enum class UniqueObject {
    None,
    TownHall,
    Hospital,
    Cop,
    Park,
    Skyscraper,
    LampPost,
    Trash,
    Ship,
    Whale,
    Fort,
    Volcano,
    Mansion,
    Flowers,
    Palms,
    Skeleton,
    Robot,
    Tank,
    SpaceShuttle,
    SatelliteRadar,
    Rocket,
    SolarPanel,
    Rock,
    Base,
    Barrel,
    Astronaut,
    Snowman,
    PineTree,
    MarketStall,
    HotDogMan,
    House,
    CastleTower,
    Watermelon,
    Pumpkin,
    Harvester,
    Carrot,
    Couch,
    Chair,
    Desk,
    CardboardBox,
    Cactus,
    Wagon,
    Teepee,
    TntBarrel,
    Canoe,
    Laptop,
    Dumbell,
    Arcade,
    GiantChicken,
    TRex,
    Brachiosaurus,
    Lighthouse
};

inline constexpr engine::EnumNames<FallingObjectType>
    FALLING_OBJECT_TYPES("InanimateObject People Vehicle Building Animal");
inline constexpr engine::EnumNames<DMObjectType>
    DM_OBJECT_TYPES("None Buildings Trees Barrels Horses RockingChair Trailers Carts Laptops Presentations "
                    "Barn Greenhouse Campfires Fountains Tanks Robots Volcanos");
inline constexpr engine::EnumNames<UniqueObject>
    UNIQUE_OBJECTS("None TownHall Hospital Cop Park Skyscraper LampPost Trash Ship Whale Fort Volcano "
                   "Mansion Flowers Palms Skeleton Robot Tank SpaceShuttle SatelliteRadar Rocket SolarPanel "
                   "Rock Base Barrel Astronaut Snowman PineTree MarketStall HotDogMan House CastleTower "
                   "Watermelon Pumpkin Harvester Carrot Couch Chair Desk CardboardBox Cactus Wagon Teepee "
                   "TntBarrel Canoe Laptop Dumbell Arcade GiantChicken TRex Brachiosaurus Lighthouse");

/// What a map's author says of something that can be swallowed.
struct FallingObjectData {
    /// The lowest level of hole that swallows it, and the lowest at which bots aim for it.
    int sizeRequired = 1;
    int botSizeRequired = 1;
    int points = 1;
    int coinsValue = 0;
    int gemsValue = 0;
    FallingObjectType objectType = FallingObjectType::InanimateObject;
    DMObjectType dmType = DMObjectType::None;
    UniqueObject uniqueObjectTag = UniqueObject::None;
    std::vector<std::string> objectTags;
    /// Bots neither swallow it nor aim for it.
    bool onlyForPlayer = false;
    /// It turns see-through when it hides the player's hole.
    bool canBeTransparent = false;
    /// Once eaten it is switched off for its pool, not destroyed.
    bool pooledObject = false;
    /// The tag and layer go to everything below it, not only to what has a collider.
    bool setLayersRecursively = false;
};

} // namespace game
