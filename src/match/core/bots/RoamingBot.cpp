/*
 * Switches between eating, fleeing and, while dead, walking towards far objects. A living bot
 * without a target chooses one and starts driving in the next frame; a flight is a drive to a far
 * object with runAway set. The dead walk has its own farTarget but shares changeTargetTimer with
 * the living bot.
 */
#include "match/core/bots/RoamingBot.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float DEAD_WALK_SECONDS = 5;
constexpr float ALARM_DISTANCE = 5;

} // namespace

void RoamingBot::OnCreate() {
    BotHoleController::OnCreate();
    isOverAgressive = Random::Value() < _temperament.overAgressiveChance;
}

void RoamingBot::Think() {
    if (_hole->IsDead()) {
        GoToFurthestTarget();
    } else {
        ForgetTargetIfEaten();
        Live();
    }
}

void RoamingBot::Live() {
    if (!targetObject) {
        Choose();
        return;
    }
    if (DestroyTargetIfOutOfBounds()) {
        return;
    }
    if (!DriveToTarget(Gait::Lifelike)) {
        runAway = false;
    }
    // While runAway is set the alarm is not raised again, or the flight would get a new goal in
    // every frame near another hole. If no far object is found, runAway stays false and the next
    // frame tries again.
    if (!runAway && AreHoleAround()) {
        runAway = TakeTarget(FindFurthestTarget(), _temperament.runAwaySeconds);
    }
}

void RoamingBot::Choose() {
    if (isOverAgressive || Random::Value() < _temperament.closestChance) {
        TakeTarget(FindClosestTarget(), CLOSE_TARGET_SECONDS);
    } else {
        TakeTarget(FindFurthestTarget(), _temperament.furthestSeconds);
    }
}

void RoamingBot::GoToFurthestTarget() {
    if (farTarget) {
        TryTranslate(farTarget->Object().Position(), _temperament.deadGait);
        if (IsTimeUp()) {
            farTarget = nullptr;
        }
    } else if ((farTarget = FindFurthestTarget())) {
        changeTargetTimer = Time::Now() + DEAD_WALK_SECONDS;
    }
}

bool RoamingBot::AreHoleAround() const {
    return std::ranges::any_of(BaseGameManager::Instance->CurrentHoles(), [this](const Ref<Hole>& other) {
        // Smaller holes alarm it as well as bigger ones, and the size test also leaves out the
        // bot's own hole. Both sides are squared: 4.9 units give about 24 against 25.
        return other && !other->IsDead() && other->Size() != _hole->Size() &&
               SquaredDistanceTo(other->Object().Position()) < ALARM_DISTANCE * ALARM_DISTANCE;
    });
}

} // namespace game
