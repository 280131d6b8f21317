#pragma once

#include "match/core/objects/FallingObjectData.h"
#include "match/core/ports/AchievementsPort.h"

namespace game {

class Hole;

/// The bookkeeping of achievements that every mode does.
namespace MatchAchievements {

/// Announces an animal that the player has never caught before, and records it.
void CheckAnimalsAchievement(const std::string& animalId, const std::string& animalName);
void CheckUniqueObjects(UniqueObject uniqueObjectTag);
/// `Example` for a landmark that no achievement counts.
AchievementKeys KeyToUniqueTag(UniqueObject tag);
/// Games played, days played in a row, and the skin that was worn.
void CheckEndGameAchievements(const Hole& player);

} // namespace MatchAchievements
} // namespace game
