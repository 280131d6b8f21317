/*
 * Carries out the brain's choices, one step a frame through the controller. Eating and hunting
 * work on references into the brain's State. Clearing a spent item there is what lets NextState
 * move on from eating.
 */
#include "match/core/bots/HoleAIState.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "match/core/bots/HoleAIController.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

void HoleAiStateWalk::Update() {
    if (_timer <= 0) {
        SetRandomDirection();
    }
    _timer -= Time::Delta();
    // The goal moves ahead with the hole, so the timer or a wall ends a stretch, not arrival.
    // After a wall the new direction is tried in the next frame.
    if (!_core.TryTranslate(_core.Hole().CurrentPosition() + _moveDirection)) {
        SetRandomDirection();
    }
}

void HoleAiStateWalk::SetRandomDirection() {
    _moveDirection.x = Random::Range(-1.0f, 1.0f);
    _moveDirection.z = Random::Range(-1.0f, 1.0f);
    _timer = Random::Range(TIMERANDOMMIN, TIMERANDOMMAX);
}

void HoleAiStateEat::Update() {
    auto& item = _brain.State.OptimalItem;
    if (item && item->IsValidTarget(_core.Hole().Level())) {
        _core.TryTranslate(item->GetTargetTransform().Position());
        return;
    }
    item = nullptr;
    _core.NextState();
}

void HoleAiStateHunt::Update() {
    auto& prey = _brain.State.OptimalHuntTarget;
    // The exchange records the present prey and compares it with the former one, so SetHuntMode
    // runs when the prey changes, not in every frame. Refresh empties _target, so a resumed hunt
    // is announced again.
    const bool isNew = std::exchange(_target, prey) != prey;
    if (prey && prey->IsValidTarget(_core.Hole().Level())) {
        if (isNew) {
            _brain.SetHuntMode();
        }
        _core.TryTranslate(prey->GetTargetTransform().Position());
        return;
    }
    if (prey) {
        _target = prey = nullptr;
        _brain.SetPeaceMode();
    }
    _core.NextState();
}

void HoleAiStateHunt::Leave() {
    _brain.HideHunt();
}

} // namespace game
