#pragma once

#include "engine/render/paint/Sprite.h"
#include "foundation/wallet/Currency.h"
#include "match/core/ports/AchievementsPort.h"

namespace engine {
class Outline;
}

namespace game {

/// What a mode counts. The basic counters are the landmarks, the points and the police.
enum class MissionCounters { Basic, All };

/// Something to do within one match: to bring a counter, or the count of a landmark, up to a threshold.
struct Mission {
    /// `Example`, which nothing counts, for a landmark mission.
    AchievementKeys achievementKey = AchievementKeys::Example;
    int achievementThreshold = 1;
    /// It pays one or the other: see MissionEconomy.
    int awardedXp = 0;
    Currency_Data reward;
    /// As the player reads it.
    std::string description;
    engine::Sprite icon;
    /// On the marker that points to the landmark.
    std::string uniqueObjectName;
    UniqueObject uniqueObjectTag = UniqueObject::None;
    bool Complete = false;
};

/// All that a map may ask for. assets/maps/README.md describes the file.
struct MapMissions {
    /// Empty for a map without a file. Both throw AssetError.
    static MapMissions Load(std::string_view mapId);
    static MapMissions Read(const engine::Outline& file);

    std::vector<Mission> specificMissions;
    std::vector<Mission> GemMissions;
};

namespace MissionEconomy {

/// The newer missions: each match has a gem mission too, and a ticket can pay for the doubling.
bool IsReborn();
/// Whether missions pay their `reward` rather than XP. The older ones do once gems buy worlds.
bool PaysCurrency();

} // namespace MissionEconomy
} // namespace game
