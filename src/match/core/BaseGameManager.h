#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform_bridge/SDKManager.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class FallingObject;
class FallingObjectBehaviour;
class Hole;

/// Runs a match: holes and objects report to it, it steps the physics, and the end screens leave through it.
/// A match is initialised, loaded, started, held any number of times, and ended.
class BaseGameManager : public engine::Component {
public:
    using Holes = std::vector<engine::Ref<Hole>>;
    using FallingObjects = std::vector<engine::Ref<FallingObjectBehaviour>>;

    static inline engine::Ref<BaseGameManager> Instance;

    /// The map has had its quarter turn, so places on it are final.
    engine::Signal<> MapRotated;

    /// The match is held, for half time or an offer: bots, the joystick and the clock stop.
    bool GameIsPaused = false;
    /// The player's crowns, or XP without the star road, when the match began.
    int ScoreCumulatedBefore = 500;
    /// Objects registered so far.
    int FullFallingObjectsAmount = 0;
    int EatFalingObjectsByPlayer = 0;
    // What the player swallowed, counted in objects whatever their worth.
    int coinsCollected = 0;
    int gemsCollected = 0;
    int objectsEaten = 0;
    // Offers of extra time: those left, and those there were at the start.
    int ExtraTimeShowAmount = 0;
    int ExtratimeShowAmountMax = 0;

    bool HasGameLoaded() const { return _hasGameLoaded; }
    bool HasGameStarted() const { return _hasGameStarted; }
    bool HasGameEnded() const { return _hasGameEnded; }
    /// Started, not ended and not held: the only time at which bots act.
    bool IsPlaying() const { return _hasGameStarted && !_hasGameEnded && !GameIsPaused; }

    /// The player's; none until the map has loaded.
    Hole* CurrentHole() const;
    /// The holes in play, the player's included.
    const Holes& CurrentHoles() const { return _currentHoles; }
    /// Also finds one that is out of play; none for an unknown id.
    Hole* HoleWithId(int playerId) const;
    /// In no meaningful order, but the same for the same seed. After the end, entries may be empty.
    const FallingObjects& CurrentFallingObjects() const { return _currentFallingObjects; }
    bool SpawnInfiniteMovableElements() const { return _spawnInfiniteMovableElements; }
    /// What the end of the match paid, which a video can pay once more.
    int Reward() const { return _reward; }
    int KillCount() const { return _killCount; }
    int DeathCount() const { return _deathCount; }
    /// None in a mode without a clock.
    virtual std::optional<int> SecondsLeft() const { return std::nullopt; }

    virtual void GameInit();
    /// Counts the offers of extra time and starts the starter power-up.
    virtual void GameStart();
    /// `position` counts from 0.
    virtual void GameEnd(bool eaten, int position);
    /// Gives the object the behaviour that suits the mode: see FallingObject::AddBehaviour.
    virtual void RegisterFallingObject(FallingObject& fo) = 0;
    virtual void UnregisterFallingObject(FallingObject& fo) = 0;
    /// Once for each object that has gone; `holeId` is -1 when no hole ate it.
    virtual void ProcessCapture(FallingObjectBehaviour& /*fob*/, int /*holeId*/) {}
    virtual void ProcessKill(int killerHoleId, int victimHoleId) = 0;
    virtual void RewardAds(bool complete);
    virtual void ActivateMoreTimePowerup(int /*timeToAdd*/) {}
    virtual bool IsTimeBasedMode() const { return false; }
    /// A cheat: skips to the last seconds.
    virtual void FinishGame() {}

    void FireMapRotatedEvent() { MapRotated.Fire(); }
    void HalfTimeDone() { GameIsPaused = false; }
    void ActivateSpeedPowerup();
    void DisableSpeedPowerup();
    /// A phrase key: each tip once in order, then any. With `cacheTip` the next call gives the same one.
    static std::string GetRandomTips(bool cacheTip);

    // Ways out. Of the doubled reward and the replay, only the first that is asked for happens.

    void LoadHome();
    /// Both pay the reward again for a video or a ticket, and then take the ordinary way home.
    void LoadHomeWithRewarded();
    void LoadHomeWithRewardedGlobalLeaderboard();
    /// Plays again at once; bigger, for a video or a ticket.
    void LoadHomeWithGetBiggerABTest();
    void LoadHomeWithEventGameMode();
    void ProcessRvWithTickets(AdAnswer onComplete, const std::string& rewardedType);

    // Cheats

    void KillPlayer();
    void MaxPlayerSize();
    void MinPlayerSize();

    /// The names that the developer tools reach (devtools/reflection).
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Field("Instance", &Instance);
        members.Field("GameIsPaused", &BaseGameManager::GameIsPaused);
        members.Field("objectsEaten", &BaseGameManager::objectsEaten);
        members.Field("coinsCollected", &BaseGameManager::coinsCollected);
        members.Field("gemsCollected", &BaseGameManager::gemsCollected);
        members.Property("SecondsLeft", &BaseGameManager::SecondsLeftOrNone);
        members.Method("CurrentHole", &BaseGameManager::CurrentHole);
        members.Method("GameEnd", &BaseGameManager::GameEnd, {false, -1});
        members.Method("FinishGame", &BaseGameManager::FinishGame);
        members.Method("KillPlayer", &BaseGameManager::KillPlayer);
        members.Method("MaxPlayerSize", &BaseGameManager::MaxPlayerSize);
        members.Method("MinPlayerSize", &BaseGameManager::MinPlayerSize);
    }

protected:
    void OnCreate() override { Instance = this; }

    /// The player's hole must already say that it is.
    void AddHole(Hole& hole);
    void AddFallingObject(FallingObjectBehaviour& fob);
    void RemoveFallingObject(const FallingObjectBehaviour* fob);
    static void DisableEventObjects();

    bool _hasGameLoaded = false;
    bool _hasGameStarted = false;
    bool _hasGameEnded = false;
    bool _spawnInfiniteMovableElements = true;
    engine::Ref<Hole> _currentHole;
    Holes _currentHoles;
    int _reward = 0;
    int _killCount = 0;
    int _deathCount = 0;

private:
    void OnPhysicsTick() override;
    /// -1 in a mode without a clock.
    int SecondsLeftOrNone() const { return SecondsLeft().value_or(-1); }

    void ReportScore(bool eaten, int position);
    void DoubleRewardAndGoHome(const char* placement);

    std::map<int, engine::Ref<Hole>> _currentHoleDictionary;
    FallingObjects _currentFallingObjects;
    /// Where each one is in that list, so that thousands can leave it cheaply.
    std::unordered_map<const FallingObjectBehaviour*, std::size_t> _fallingObjectSlots;
    bool _hasAskedForPayment = false;
};

} // namespace game
