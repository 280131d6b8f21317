/*
 * Holds what the bots share: a target object, a timer, steering and the search for prey. OnUpdate
 * calls the subclass's Think while the bot is awake, and Think combines these helpers. One timer
 * serves both for chasing objects and for hunting holes, so starting either replaces the time left
 * for the other.
 */
#include "match/core/bots/BotHoleController.h"

#include "engine/core/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/MatchFlowPort.h"

namespace game {

using namespace engine;

namespace {

constexpr float OUT_OF_BOUNDS_HEIGHT = -300;
/// Nearer than this, the way to a tumbling target changes so fast that a hole facing it would spin.
constexpr float STEADY_DISTANCE = 1;

} // namespace

FallingObjectBehaviour* BotHoleController::Target() const {
    return targetObject.Get();
}

void BotHoleController::OnStart() {
    _hole->SetBot(true);
}

void BotHoleController::OnUpdate() {
    // IsAwake uses the match without checking it, so the match is tested first.
    if (BaseGameManager::Instance && IsAwake()) {
        Think();
    }
}

bool BotHoleController::IsAwake() const {
    return BaseGameManager::Instance->IsPlaying();
}

FallingObjectBehaviour* BotHoleController::FindClosestTarget(const FallingObjectBehaviour* excludeTarget) {
    return TargetFinder::AmongClosest(_finder.Survey(*_hole), excludeTarget);
}

FallingObjectBehaviour* BotHoleController::FindFurthestTarget() {
    return TargetFinder::AmongFurthest(_finder.Survey(*_hole));
}

bool BotHoleController::TakeTarget(FallingObjectBehaviour* object, Vec2 seconds) {
    // Finding nothing leaves the former target and the timer as they were, so a hunt's timer
    // survives a failed search.
    if (object) {
        targetObject = object;
        SetTimer(seconds);
    }
    return object != nullptr;
}

void BotHoleController::ForgetTargetIfEaten() {
    // The reference can still be set after the object has been eaten, so the object itself is
    // asked.
    if (targetObject && targetObject->IsDestroyed()) {
        targetObject = nullptr;
    }
}

bool BotHoleController::DestroyTargetIfOutOfBounds() {
    // Needs a target. One that has fallen below -300 is given up and disabled.
    if (targetObject->Object().Position().y >= OUT_OF_BOUNDS_HEIGHT) {
        return false;
    }
    std::exchange(targetObject, nullptr)->ForceDisableObject();
    return true;
}

bool BotHoleController::DriveToTarget(Gait gait) {
    if (DestroyTargetIfOutOfBounds()) {
        return false;
    }
    TryTranslate(targetObject->Object().Position(), gait);
    // The step is made before the timer is checked, so the bot still moves in the frame in which
    // it drops the target.
    if (IsTimeUp()) {
        targetObject = nullptr;
    }
    return static_cast<bool>(targetObject);
}

void BotHoleController::TryTranslate(Vec3 targetPosition, Gait gait) {
    const Vec3 way = targetPosition - Object().Position();
    // Measured on the flat, so a target's height does not count as distance.
    const bool keepsHeading = gait == Gait::Lifelike && glm::length(ToVector2(way)) < STEADY_DISTANCE &&
                              MatchFlowPort::Get().IsImprovedMultiplayerEnabled();
    if (!keepsHeading) {
        SetDirection(way);
    }
    // Runs even when the heading is kept: only the facing is frozen, not the movement.
    StepTowards(targetPosition, _sensitivity);
}

void BotHoleController::SetTimer(Vec2 seconds) {
    changeTargetTimer = Time::Now() + RandomBetween(seconds);
}

bool BotHoleController::IsTimeUp() const {
    return Time::Now() > changeTargetTimer;
}

float BotHoleController::SquaredDistanceTo(Vec3 point) const {
    // Left squared, so every limit compared with it must be squared too.
    return LengthSquared(point - Object().Position());
}

bool BotHoleController::CanSwallow(const Hole& other) const {
    // The strict comparison rules out holes of equal size, and with them the bot's own hole, which
    // is why the search below need not skip it.
    return !other.IsDead() && other.Size() < _hole->Size();
}

Hole* BotHoleController::FindClosestPrey(float distanceMax, bool stopAtPlayer) const {
    Hole* best = nullptr;
    float bestDistance = 0;
    for (const auto& other : BaseGameManager::Instance->CurrentHoles()) {
        if (!other || !CanSwallow(*other)) {
            continue;
        }
        const float distance = SquaredDistanceTo(other->Object().Position());
        // A limit of 0 means no limit. Of two holes equally far away, the earlier one in the list
        // stays.
        if ((distanceMax > 0 && distance > distanceMax) || (best && distance >= bestDistance)) {
            continue;
        }
        best = other.Get();
        bestDistance = distance;
        // Ends the search as soon as the player is the nearest so far. With the player at 80 and a
        // bot at 30 later in the list, the player is returned; without the flag it would be the
        // bot.
        if (stopAtPlayer && !best->IsBot()) {
            break;
        }
    }
    return best;
}

} // namespace game
