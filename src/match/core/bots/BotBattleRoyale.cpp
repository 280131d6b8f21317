/*
 * Runs a battle royale bot that alternates between eating objects and hunting smaller holes. Think
 * gives a running hunt precedence over an object, and Choose looks for new goals when there is
 * neither. The bot's age widens its reach and weakens its preference for the player. The count of
 * bots hunting the player is shared by all of them, so each rise in StartHunt must be matched by
 * one fall in ReleaseTargetHole.
 */
#include "match/core/bots/BotBattleRoyale.h"

#include "engine/core/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float SENSITIVITY = 10;
constexpr int MAX_LEVEL = 16;
constexpr int MAX_PRIORITY_HUNTERS = 2;
constexpr float FULL_AGGRESSION_SECONDS = 90;
constexpr float OPENING_DASH_CHANCE = 0.5f;
constexpr Vec2 OPENING_DASH_SECONDS{10, 15};
constexpr Vec2 ARMING_SECONDS{2.5f, 10};
constexpr Vec2 BOT_HUNT_SECONDS{3, 8};
/// From no aggression to full.
constexpr Vec2 PLAYER_HUNT_SECONDS{5, 30};
// The squared distance within which it looks for prey is drawn from a range between these two.
constexpr Vec2 FIRST_REACH{200, 500};
// As distances, the reach is about 14 to 22 at first and about 141 to 2236 in the end.
constexpr Vec2 FULL_REACH{20'000, 5'000'000};
constexpr float ARRIVED_SQUARED = 1e-10f;

} // namespace

void BotBattleRoyale::OnCreate() {
    BotHoleController::OnCreate();
    _sensitivity = SENSITIVITY;
    _timeStart = Time::Now();
}

void BotBattleRoyale::OnStart() {
    BotHoleController::OnStart();
    _hole->OverrideMaxLevel(MAX_LEVEL);
}

float BotBattleRoyale::GetAggressivityRatio() const {
    return Clamp01((Time::Now() - _timeStart) / FULL_AGGRESSION_SECONDS);
}

Hole* BotBattleRoyale::TargetHole() const {
    return targetHole.Get();
}

Hole* BotBattleRoyale::FindClosestHole(bool targetPlayersPriorty, float distanceMax) const {
    return FindClosestPrey(distanceMax, targetPlayersPriorty && *nbTargetPlayer < MAX_PRIORITY_HUNTERS);
}

bool BotBattleRoyale::IsAwake() const {
    return BaseGameManager::Instance->HasGameStarted() && !BaseGameManager::Instance->HasGameEnded();
}

void BotBattleRoyale::Think() {
    // Comes first, because the branches below use the object without asking whether it has been
    // eaten.
    ForgetTargetIfEaten();
    if (_hole->IsDead()) {
        ReleaseTargetHole();
    } else if (targetHole) {
        Hunt();
    } else if (!targetObject) {
        Choose();
    } else if (DriveToTarget(Gait::Plain) && StandsOn(targetObject->Object())) {
        targetObject = nullptr;
    }
}

void BotBattleRoyale::Choose() {
    SetTargetHole();
    // A hunt that has just begun goes on under the object's timer, if there is an object.
    if (std::exchange(_firstTarget, false) && Random::Value() < OPENING_DASH_CHANCE) {
        TakeTarget(FindFurthestTarget(), OPENING_DASH_SECONDS);
    } else {
        TakeTarget(FindClosestTarget(), CLOSE_TARGET_SECONDS);
    }
}

void BotBattleRoyale::SetTargetHole() {
    ReleaseTargetHole();
    // Armed at 20 to run out at 24, a call at 22 changes nothing, one at 25 hunts and disarms, and
    // the next one arms it again.
    if (agressiveTimer == 0) {
        agressiveTimer = Time::Now() + RandomBetween(ARMING_SECONDS);
    } else if (agressiveTimer <= Time::Now()) {
        agressiveTimer = 0;
        StartHunt();
    }
}

void BotBattleRoyale::StartHunt() {
    const float ratio = GetAggressivityRatio();
    // After 45 seconds the ratio is 0.5: the player is preferred half the time, the limit is drawn
    // between 10,100 and 2,500,250, and a hunt for the player lasts 17.5 seconds.
    const bool prefersPlayer = Random::Value() > ratio;
    targetHole = FindClosestHole(prefersPlayer, RandomBetween(Lerp(FIRST_REACH, FULL_REACH, ratio)));
    // Taken from the hole actually found, as the player can turn up without being preferred, and
    // another hole although the player was.
    _isHuntingPlayer = targetHole && targetHole->IsLocalPlayer();
    if (_isHuntingPlayer) {
        ++*nbTargetPlayer;
        changeTargetTimer = Time::Now() + Lerp(PLAYER_HUNT_SECONDS, ratio);
    } else {
        SetTimer(BOT_HUNT_SECONDS);
    }
}

void BotBattleRoyale::Hunt() {
    if (CanSwallow(*targetHole)) {
        TryTranslate(targetHole->Object().Position(), Gait::Plain);
        // The hunt ends when time is up or the prey's spot is reached, and also when the prey has
        // died or is no longer smaller.
        if (!IsTimeUp() && !StandsOn(targetHole->Object())) {
            return;
        }
    }
    ReleaseTargetHole();
}

void BotBattleRoyale::ReleaseTargetHole() {
    // Clearing the flag as it is read lets this be called any number of times while the count
    // falls only once.
    if (std::exchange(_isHuntingPlayer, false)) {
        --*nbTargetPlayer;
    }
    targetHole = nullptr;
}

bool BotBattleRoyale::StandsOn(const SceneObject& object) const {
    return SquaredDistanceTo(object.Position()) < ARRIVED_SQUARED;
}

} // namespace game
