/*
 * Each frame of play refreshes what the bot perceives, then what it decides, and only then picks
 * and runs a state. States steer through TryTranslate and read the brain's State. One that loses
 * its purpose calls NextState itself, and its successor first acts in the next frame.
 */
#include "match/core/bots/HoleAIController.h"

#include "engine/core/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

Hole& HoleAIController::Hole() const {
    return *_hole;
}

void HoleAIController::OnCreate() {
    // The base goes first: Mind's constructor calls Hole(), which dereferences _hole.
    HoleController::OnCreate();
    _mind.emplace(*this);
}

void HoleAIController::OnStart() {
    _hole->SetBot(true);
}

void HoleAIController::OnUpdate() {
    if (BaseGameManager::Instance && BaseGameManager::Instance->IsPlaying()) {
        _mind->locator.Update();
        _mind->brain.Update();
        NextState();
        _currentState->Update();
    }
}

HoleAIState& HoleAIController::WantedState() {
    // Aggression outranks food. Without a current state both tests fail, so the first frame of
    // play walks.
    if (_currentState && State().Aggression > 0) {
        return _mind->hunt;
    }
    if (_currentState && State().OptimalItem) {
        return _mind->eat;
    }
    return _mind->walk;
}

void HoleAIController::NextState() {
    HoleAIState& next = WantedState();
    HoleAIState* previous = std::exchange(_currentState, &next);
    // An unchanged state is neither left nor refreshed, so a walk keeps its direction and timer.
    if (previous == &next) {
        return;
    }
    if (previous) {
        previous->Leave();
    }
    next.Refresh();
}

bool HoleAIController::TryTranslate(Vec3 targetPosition) {
    const Vec3 direction = Normalized(targetPosition - Object().Position());
    // Already there on the ground plane, so there is no heading to take; true, because no wall is
    // involved.
    if (ToVector2(direction) == Vec2(0)) {
        return true;
    }
    SetDirection(direction);
    const bool isClear =
        Physics::CastRay(_hole->CurrentPosition(), _hole->ForwardDirection(),
                         WALL_RADIUS_PER_SIZE * _hole->Size(), MatchLayers::InvisibleWall().Mask())
            .empty();
    if (isClear) {
        StepTowards(targetPosition, SENSITIVITY);
    }
    return isClear;
}

} // namespace game
