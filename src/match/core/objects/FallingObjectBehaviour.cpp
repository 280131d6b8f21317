/*
 * Turns the trigger events of a falling body into one report per life. Entering the bottom trigger
 * of the pit that holds it records the hole's player id and fires Eaten; leaving the destroy
 * trigger underground reports the capture with that id, drops the thing away and schedules
 * DestroyObject, which each subclass answers in its own way. _isDestroyed closes a life at the
 * report, and BeginNewLife opens the next for things that are switched on again or respawn.
 */
#include "match/core/objects/FallingObjectBehaviour.h"

#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"

namespace game {

using namespace engine;

namespace {

constexpr float DISPOSAL_SECONDS = 3;
/// A small thing higher than this lies on top of something, out of a small hole's reach.
constexpr int LARGEST_SMALL_SIZE = 4;
constexpr float HIGHEST_SMALL_TARGET = 2.5f;
constexpr float LOWEST_TARGET = -5;

// Takes the top of each collider's bounds, so one part still reaching y = 0 keeps the whole body
// above ground. A body without colliders counts as underground.
bool IsUnderground(const RigidBody& body) {
    return std::ranges::all_of(body.Colliders(),
                               [](const Collider* part) { return part->WorldBounds().max.y < 0; });
}

} // namespace

void FallingObjectBehaviour::SetGameManager(BaseGameManager* manager) {
    _gameManager = manager;
}

void FallingObjectBehaviour::SetFallingObject(game::FallingObject& fo) {
    _fallingObject = fo;
    fo._behaviour = this;
}

FallingObject& FallingObjectBehaviour::FallingObject() const {
    return *_fallingObject;
}

void FallingObjectBehaviour::OnCreate() {
    if (auto* fo = Object().Get<game::FallingObject>()) {
        SetFallingObject(*fo);
    }
    if ((_rigid = Object().GetInChildren<RigidBody>())) {
        _rigid->EnteredTrigger.Connect(this, &FallingObjectBehaviour::OnEnteredTrigger);
        _rigid->LeftTrigger.Connect(this, &FallingObjectBehaviour::OnLeftTrigger);
    }
}

bool FallingObjectBehaviour::IsValidTarget(int level) const {
    const int size = _fallingObject->BotSizeRequired();
    if (_isDestroyed || _fallingObject->OnlyForPlayer() || level < size) {
        return false;
    }
    const float height = Object().Position().y;
    // With size 4 a thing at height 2.6 is refused, while with size 5 it is accepted; below -5
    // both are refused.
    return height >= LOWEST_TARGET && (size > LARGEST_SMALL_SIZE || height <= HIGHEST_SMALL_TARGET);
}

/// Pits overlap when their holes do. Only that of the hole which has taken the object counts.
Hole* FallingObjectBehaviour::HolderOwning(const Trigger& trigger) const {
    Hole* hole = trigger.Object().GetInParents<Hole>();
    // SetFallingObject can hand the thing to another behaviour; the one it no longer points back
    // to must stop answering its triggers.
    const bool isCurrent = _fallingObject && _fallingObject->Behaviour() == this;
    return isCurrent && hole && hole->references.gap == _rigid->HeldBy() ? hole : nullptr;
}

void FallingObjectBehaviour::OnEnteredTrigger(Trigger& trigger) {
    Hole* hole = trigger.Object().Tag() == Tags::PIPE_BOTTOM ? HolderOwning(trigger) : nullptr;
    // The id is overwritten at each entry, but Eaten fires only from NO_HOLE: going from -1 to 3
    // fires, going from 3 to 5 does not, yet 5 is then the id reported.
    if (hole && !_isDestroyed && std::exchange(_holeId, hole->PlayerId()) == NO_HOLE) {
        Eaten.Fire(*hole);
    }
}

void FallingObjectBehaviour::OnLeftTrigger(Trigger& trigger) {
    // The end of a long thing may dip into the trigger and swing out again.
    if (trigger.Object().Tag() == Tags::PIPE_DESTROY && HolderOwning(trigger) && IsUnderground(*_rigid)) {
        DisableObject();
    }
}

bool FallingObjectBehaviour::ReportCapture() {
    // The flag is set before the manager is called, so a repeated call, even from within
    // ProcessCapture, reports nothing.
    if (std::exchange(_isDestroyed, true)) {
        return false;
    }
    if (_gameManager) {
        _gameManager->ProcessCapture(*this, _holeId);
    }
    return true;
}

void FallingObjectBehaviour::DisableObject() {
    if (ReportCapture()) {
        // Hundreds may be on their way down at once; this way they cost next to nothing.
        _fallingObject->DropAway();
        _disposal = After(DISPOSAL_SECONDS, [this] { DestroyObject(); });
    }
}

void FallingObjectBehaviour::ForceDisableObject() {
    if (ReportCapture()) {
        DestroyObject();
    }
}

void FallingObjectBehaviour::BeginNewLife() {
    // Without this, a thing reused within the three seconds would be disposed of by the timer of
    // its previous life.
    _disposal.Stop();
    _holeId = NO_HOLE;
    _isDestroyed = false;
}

void DeactivableFallingObject::OnEnable() {
    BeginNewLife();
    if (_rigid) {
        _rigid->Halt();
    }
}

void DeactivableFallingObject::DestroyObject() {
    Object().SetActive(false);
}

void DestroyableFallingObject::DestroyObject() {
    Object().Destroy();
}

void RespawnableFallingObject::OnStart() {
    _savedPosition = Object().LocalPosition();
    _savedRotation = Object().LocalRotation();
}

void RespawnableFallingObject::DestroyObject() {
    // It waits where it has fallen to, far below the map.
    if (_rigid) {
        // ForceDisableObject comes here without having dropped it. After DisableObject the respawn
        // follows 33 seconds after the report, 3 for the disposal and 30 here.
        FallingObject().DropAway();
        _rigid->SetKinematic(true);
    }
    After(DELAY_TO_RESPAWN, [this] { Respawn(); });
}

void RespawnableFallingObject::Respawn() {
    BeginNewLife();
    Object().SetLocalPosition(_savedPosition);
    Object().SetLocalRotation(_savedRotation);
    FallingObject().Restore();
}

} // namespace game
