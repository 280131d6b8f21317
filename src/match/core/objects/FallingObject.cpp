/*
 * Keeps a swallowable object's state from its first start through its later lives in a pool.
 * OnStart records whether the body was kinematic and the collider solid, and Restore returns to
 * that when a pooled object is enabled again. Enabling and disabling also register it with the
 * match and take it off again. RaiseFallingStateChanged passes a hole's catch or release on to the
 * listeners, such as the animation that takes a mover off its path.
 */
#include "match/core/objects/FallingObject.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "foundation/config/Configs.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHRINK_SECONDS = 0.7f;

} // namespace

bool FallingObject::HasObjectTag(std::string_view tag) const {
    return std::ranges::find(_data.objectTags, tag) != _data.objectTags.end();
}

FallingObjectBehaviour* FallingObject::Behaviour() const {
    return _behaviour.Get();
}

void FallingObject::UnregisterFallingStateListener(const IFallingStateListener& listener) {
    const auto found = std::ranges::find(_fallingStateListeners, &listener, &Subscription::listener);
    if (found != _fallingStateListeners.end()) {
        _fallingStateListeners.erase(found);
    }
}

void FallingObject::RaiseFallingStateChanged(bool state) {
    // The exchange stores the new state and yields the old one, so repeating a state notifies
    // nobody. Without listeners the flag is left as it was.
    if (_fallingStateListeners.empty() || std::exchange(_isFalling, state) == state) {
        return;
    }
    // Loops over a copy, because a listener may register or unregister others during its call and
    // so invalidate the iterators.
    for (const Subscription& subscription : std::vector(_fallingStateListeners)) {
        if (subscription.owner.IsAlive()) {
            subscription.listener->OnFallingStateChanged(state);
        }
    }
}

void FallingObject::Shrink() {
    if (!std::exchange(_isShrunk, true)) {
        Tween::Scale(Object(), Object().LocalScale() * 0.5f, SHRINK_SECONDS);
        // SizeRequired goes from 5 to 2, for example, while the points stay the same.
        _data.sizeRequired /= 2;
    }
}

void FallingObject::Attract(Vec3 playerPos, float speed) {
    Object().SetPosition(MoveTowards(Object().Position(), playerPos, speed));
}

int FallingObject::RecalculateSize(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const bool isLarge = size.x > 1 && size.z > 1;
    // A footprint of 10 by 4 gives 0.65 * 10 * 0.5 = 3.25, rounded up to 4, plus 1: size and
    // points 5, and 6 for bots. If either side is 1 or less, all three are 1.
    _data.sizeRequired = isLarge ? CeilToInt(0.65f * std::max(size.x, size.z) * 0.5f) + 1 : 1;
    _data.botSizeRequired = isLarge ? _data.sizeRequired + 1 : 1;
    return _data.points = _data.sizeRequired;
}

void FallingObject::DropAway() {
    if (const auto* body = Object().GetInChildren<RigidBody>()) {
        for (Collider* collider : body->Colliders()) {
            collider->SetSolid(false);
        }
    }
}

void FallingObject::Restore() {
    PutOnGround();
    for (Collider* collider : Object().GetAllInChildren<Collider>()) {
        // The state recorded from the first collider goes to all of them.
        collider->SetSolid(_startedSolid);
    }
    if (auto* body = Object().GetInChildren<RigidBody>()) {
        if (FloorGap* gap = body->HeldBy()) {
            gap->Release(*body);
        }
        body->Halt();
        body->SetKinematic(_startedKinematic);
    }
    // A mover that was let go underground stayed as it was, so it is told again.
    _isFalling = !_fallingStateListeners.empty();
    // The flag set above makes this count as a change. Without listeners it was set to false,
    // since this call would return before clearing it.
    RaiseFallingStateChanged(false);
}

void FallingObject::OnEnable() {
    // On the first enable nothing has been recorded yet, so there is nothing to restore.
    if (_started && _data.pooledObject) {
        Restore();
    }
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->RegisterFallingObject(*this);
    }
}

void FallingObject::OnStart() {
    const auto* body = Object().GetInChildren<RigidBody>();
    const auto* collider = Object().GetInChildren<Collider>();
    _started = true;
    // Read after OnCreate, so a mover that MovableAnimation made kinematic is recorded as such and
    // starts its next life that way.
    _startedKinematic = body && body->IsKinematic();
    _startedSolid = !collider || collider->IsSolid();
    PutOnGround();
    ApplyScoreConfig();
}

void FallingObject::OnDisable() {
    if (const auto& match = BaseGameManager::Instance) {
        // Once the match has ended, the behaviour is left in place too.
        if (match->HasGameEnded()) {
            return;
        }
        match->UnregisterFallingObject(*this);
    }
    // Registering adds a new behaviour, so the old ones would pile up over a pooled object's
    // lives.
    if (_data.pooledObject && _behaviour) {
        _behaviour->Destroy();
    }
}

void FallingObject::PutOnGround() {
    const auto mark = [this](SceneObject& object) {
        // Normally marks active objects that have a collider; with setLayersRecursively it marks
        // the inactive ones and those without a collider too.
        if (_data.setLayersRecursively || object.Get<Collider>()) {
            object.SetLayer(MatchLayers::OnGround());
            object.SetTag(Tags::FALLING_OBJECT);
        }
    };
    Object().ForEach(mark, _data.setLayersRecursively ? Search::All : Search::Active);
}

void FallingObject::ApplyScoreConfig() {
    const ScoreConfig& c = Configs().scoreConfig;
    const std::array sizes{c.Score1,  c.Score2,  c.Score3,  c.Score4,  c.Score5,  c.Score6,
                           c.Score7,  c.Score8,  c.Score9,  c.Score10, c.Score11, c.Score12,
                           c.Score13, c.Score14, c.Score15, c.Score16, c.Score17, c.Score18};
    // Points act as an index from 1, so 3 points take Score3. Outside 1 to 18 the size stays as it
    // is.
    if (c.UseScore && _data.points >= 1 && _data.points <= std::ssize(sizes)) {
        _data.sizeRequired = sizes[_data.points - 1];
    }
}

} // namespace game
