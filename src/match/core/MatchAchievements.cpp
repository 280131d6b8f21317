/*
 * Turns what happens in a match into achievement counts. Captures and landmarks are handled as
 * they occur, and the end of a match adds the game, the day and the skin. Persistent counts are
 * kept apart from the temporary ones, which a replay resets.
 */
#include "match/core/MatchAchievements.h"

#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/profile/PlayerData.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/MatchFlowPort.h"
#include "match/core/skins/SkinManager.h"

namespace game::MatchAchievements {
namespace {

using engine::DateTime;
using Key = AchievementKeys;

constexpr std::pair<UniqueObject, Key> LANDMARK_KEYS[] = {
    {UniqueObject::Ship, Key::EatPirateShips},      {UniqueObject::Skeleton, Key::EatPirateSkeletons},
    {UniqueObject::Robot, Key::EatScifiRobots},     {UniqueObject::Tank, Key::EatScifiTanks},
    {UniqueObject::Rocket, Key::EatMarsRockets},    {UniqueObject::Astronaut, Key::EatMarsAstronauts},
    {UniqueObject::Snowman, Key::EatWinterSnowmen}, {UniqueObject::MarketStall, Key::EatWinterMarkets},
};

// Compares dates, not hours. If the last day was the 4th, playing on the 5th adds 1, playing again
// on the 4th changes nothing, and playing on the 6th starts again from 0. A last day that lies in
// the future also resets the count.
void CountDayPlayed() {
    const DateTime lastDay = PlayerData::Instance().GetLastTime().Date();
    const DateTime today = DateTime::UtcNow().Date();
    if (lastDay.AddDays(1) == today) {
        AchievementsPort::Get().IncrementPersistentData(Key::DaysPlayed, 1);
    } else if (lastDay != today) {
        AchievementsPort::Get().SetPersistentData(Key::DaysPlayed, 0);
    }
    // Must come last, as it overwrites the day that the comparison above needs.
    PlayerData::Instance().SetLastTimeAsNow();
}

} // namespace

void CheckAnimalsAchievement(const std::string& animalId, const std::string& animalName) {
    if (OptimizationHelper::IsCharactersUnlockingEnabled()) {
        return;
    }
    PlayerData& player = PlayerData::Instance();
    if (!player.HasCapturedAnimal(animalId)) {
        // The animal is not recorded yet, hence the 1 added. The float keeps the division below
        // from being cut to whole numbers: the 5th of 20 animals shows 0.25.
        const auto caught = static_cast<float>(player.GetCapturedAnimalsCount() + 1);
        MatchFlowPort::Get().ShowAnimalNotification(animalName, caught / PlayerData::animalList.size());
    }
    player.AddCapturedAnimal(animalId);
    // Sets the total instead of adding 1, so catching the same animal again does not raise it.
    AchievementsPort::Get().SetPersistentData(Key::Zoo, player.GetCapturedAnimalsCount());
}

void CheckUniqueObjects(UniqueObject uniqueObjectTag) {
    if (const Key key = KeyToUniqueTag(uniqueObjectTag); key != Key::Example) {
        AchievementsPort::Get().IncrementTemporaryData(key, 1);
    }
}

AchievementKeys KeyToUniqueTag(UniqueObject tag) {
    const auto* found = std::ranges::find(LANDMARK_KEYS, tag, &std::pair<UniqueObject, Key>::first);
    return found == std::end(LANDMARK_KEYS) ? Key::Example : found->second;
}

// The hole must have its skin parameters, which are read without a check once there is a skin
// manager.
void CheckEndGameAchievements(const Hole& player) {
    AchievementsPort::Get().IncrementPersistentData(Key::Games, 1);
    AchievementsPort::Get().IncrementTemporaryData(Key::Games, 1);
    CountDayPlayed();
    if (SkinManager::Instance) {
        SkinManager::Instance->RegisterSkinUse(player.CurrentSkinParameters()->skinIndex);
    }
}

} // namespace game::MatchAchievements
