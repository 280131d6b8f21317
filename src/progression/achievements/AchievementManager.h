#pragma once

#include "engine/scene/Component.h"
#include "match/core/ports/AchievementsPort.h"

#include <functional>
#include <map>
#include <vector>

namespace game {

class Achievement;
class ListedAchievement;

/// Persistent counters are saved under these names.
inline constexpr engine::EnumNames<AchievementKeys> ACHIEVEMENT_KEYS(
    "Example DaysPlayed Score Rank Games SkinUsed EatPeople EatCar EatBuilding EatCop EatAnything Kills "
    "SerialKiller MaxSize Zoo FirstPlace EatZombie EatPumpkin EatTombStone EatGhost Animals UsePowerUp "
    "GetXAchievement GetPoints EatCityCars EatCityCops EatScifiRobots EatScifiTanks EatWinterSnowmen "
    "EatWinterMarkets EatPirateSkeletons EatPirateShips EatMarsRockets EatMarsAstronauts EatMapPercent "
    "IsLeader");

/// Counts what the player does, for achievements and missions. Each scene has its own. A key has up to three
/// counters: a temporary one for this match, a persistent one, and a global one, which is the sum of all the
/// temporary ones that have ended.
class AchievementManager final : public engine::Component {
public:
    struct EditorReferences {
        std::vector<engine::Ref<Achievement>> achievements;
    };

    static inline engine::Ref<AchievementManager> Instance;

    EditorReferences references;
    /// Those of the home's list, in its order.
    std::vector<engine::Ref<ListedAchievement>> newAchievements;
    /// One listener each. The key comes with its temporary counter, whichever of its counters changed.
    std::function<void(AchievementKeys, int)> OnKeyUpdated;
    std::function<void(UniqueObject, int)> OnUniqueObjEaten;

    void SetTemporaryData(AchievementKeys key, int newData);
    void IncrementTemporaryData(AchievementKeys key, int increment);
    void DeleteTemporaryData(AchievementKeys key) { _temporaryDataStore.erase(key); }
    /// Ends the temporary counters: they move to the global ones.
    void ResetTemporaryData();
    void SetPersistentData(AchievementKeys key, int newData);
    void IncrementPersistentData(AchievementKeys key, int increment);
    static void DeletePersistentData(AchievementKeys key);

    /// The temporary counter if there is one, else the persistent one.
    int GetData(AchievementKeys key) const;
    int GetTemporaryData(AchievementKeys key) const;
    static int GetGlobalData(AchievementKeys key);

    /// Counts one more of that landmark.
    void SetUniqueObjMission(UniqueObject tag);
    /// None if no achievement that is switched on gives it.
    Achievement* GetAchievementForSkin(int skinId) const;

    void StartListening(AchievementKeys key, Achievement& listener);
    void StopListening(AchievementKeys key, Achievement& listener);
    void TriggerEvent(AchievementKeys key);

private:
    void OnCreate() override { Instance = this; }
    void OnDisable() override { ResetTemporaryData(); }

    std::map<UniqueObject, int> _uniqueObjDictionary;
    std::map<AchievementKeys, std::vector<engine::Ref<Achievement>>> _eventDictionary;
    std::map<AchievementKeys, int> _temporaryDataStore;
};

} // namespace game
