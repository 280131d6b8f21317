/*
 * Turns contacts with a trigger below the hole into things that fall in, rest on the rim or return
 * to the ground. Both first and repeated contacts go through Candidate, which rules out what the
 * hole may not take, and then by size to the hole's FloorGap or to KeepOnTheRim. The object's
 * layer and the gap's held list carry the state between calls, and PutBack restores both when a
 * thing gets away. LetGoOfEverything settles what the gap still holds when the hole closes.
 */
#include "match/core/hole/HoleTrigger.h"

#include "engine/core/Vectors.h"
#include "engine/motion/Tween.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

// In diameters.
constexpr float RADIUS = 0.5f;
constexpr float EASY_SWALLOW_RADIUS = 0.26f;
/// The hole keeps hold of a thing, and takes it along, until it is lost in the dark.
constexpr float DEPTH = 8;
/// Whatever lies wholly below this has been through a pit already.
constexpr float LOWEST_TAKEN = -0.5f;
/// When a hole closes, a thing that reaches deeper than this, or than its own middle, is past saving.
constexpr float POINT_OF_NO_RETURN = -1.5f;

/// Whether a thing's footprint reaches past the opening all round, so that it stands on the rim already.
bool Covers(const Bounds& bounds, Vec3 middle, float radius) {
    return bounds.min.x <= middle.x - radius && bounds.max.x >= middle.x + radius &&
           bounds.min.z <= middle.z - radius && bounds.max.z >= middle.z + radius;
}

/// Widest at the ground and from there down.
ColliderShape Shaft(float radius) {
    return ColliderShape::Capsule(radius, DEPTH, -UP * (DEPTH / 2));
}

// A thing from -1 to 0.6 has its middle at -0.2 and is lost, while one from -1 to 1.4 has it at
// 0.2 and can be put back. A collider that is not solid counts as lost at any height.
bool IsPastSaving(const Collider* collider) {
    const Bounds bounds = collider->WorldBounds();
    return !collider->IsSolid() || bounds.min.y < POINT_OF_NO_RETURN || bounds.Center().y < 0;
}

/// Towards a point below `mouth`, and along with it: what trailed behind would miss the pit and score
/// nothing.
Tween Draw(RigidBody& body, Ref<SceneObject> mouth, float depth, float seconds) {
    // The offset is taken once but the mouth's position at each step, so the path follows a moving
    // hole. For a thing 1 to the side, t = 0.5 and depth 1 give 0.5 to the side and 0.5 down.
    // Without a mouth the body stays put.
    const Vec3 start = mouth ? body.Object().Position() - mouth->Position() : Vec3(0);
    return Tween::Value(body, 0.0f, 1, seconds, [&body, mouth, depth, start](float t) {
        if (mouth) {
            body.Teleport(mouth->Position() + Lerp(start, -UP * depth, t));
        }
    });
}

} // namespace

void HoleTrigger::Build() {
    _parentHole = Object().GetInParents<Hole>();
    _capsuleCollider = Object().Add<Trigger>(Shaft(RADIUS));
    _capsuleCollider->Entered.Connect(this, &HoleTrigger::OnEntered);
    _capsuleCollider->Stayed.Connect(this, &HoleTrigger::TrySwallow);
    _capsuleCollider->Left.Connect(this, &HoleTrigger::OnLeft);
}

void HoleTrigger::OnStart() {
    if (!IsEasySwallowLive()) {
        return;
    }
    // Goes one way: nothing here narrows the shaft again, even if the size falls back.
    const auto widenOnceLarge = [this](float size) {
        if (size > static_cast<float>(Configs().easySwallowConfig.MaxSize)) {
            _capsuleCollider->SetShape(Shaft(RADIUS));
        }
    };
    _capsuleCollider->SetShape(Shaft(EASY_SWALLOW_RADIUS));
    _parentHole->SizeChanged.Connect(this, widenOnceLarge);
    // The signal tells only of later changes, and the hole may be past MaxSize already.
    widenOnceLarge(_parentHole->Size());
}

bool HoleTrigger::IsHoleCorked() const {
    return _parentHole->Corked || _parentHole->HoleMode() == HoleModeEnum::WeakOpponentMode;
}

// The layer test also keeps a thing from being taken twice, as TrySwallow moves it off the ground
// layer. That holds only while _layerOnEnter is a different layer.
FallingObject* HoleTrigger::Candidate(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    if (object.GetLayer() != MatchLayers::OnGround() || object.Tag() != Tags::FALLING_OBJECT ||
        IsHoleCorked() || !collider.Body() || collider.KnownVolume().bounds.max.y < LOWEST_TAKEN) {
        return nullptr;
    }
    auto* fo = object.GetInParents<FallingObject>();
    const bool refused = !fo ||
                         (_parentHole->HoleMode() == HoleModeEnum::ChaseMode && fo->CanBeTransparent()) ||
                         (_parentHole->IsBot() && fo->OnlyForPlayer());
    return refused ? nullptr : fo;
}

bool HoleTrigger::TrySwallow(Collider& collider) {
    disableAutoRun.Fire();
    FallingObject* fo = Candidate(collider);
    // Equal is enough: at _currentSize 3 a thing that needs 3 goes down, and one that needs 4 is
    // kept on the rim.
    if (fo && fo->SizeRequired() <= _currentSize) {
        fo->RaiseFallingStateChanged(true);
        collider.Object().SetLayer(_layerOnEnter);
        _parentHole->references.gap->Take(*collider.Body());
        return true;
    }
    if (fo) {
        KeepOnTheRim(collider);
    }
    return false;
}

void HoleTrigger::KeepOnTheRim(const Collider& collider) const {
    RigidBody& body = *collider.Body();
    const Vec3 middle = Object().Position();
    const float radius = _parentHole->Size() / 2;
    const Vec3 place = body.Object().Position();
    const Vec2 off = ToVector2(place - middle);
    const float distance = glm::length(off);
    if (body.IsKinematic() || distance >= radius || Covers(collider.WorldBounds(), middle, radius)) {
        return;
    }
    // A thing exactly over the middle has no direction of its own, so it goes out behind the hole.
    // At size 4, a thing 0.5 off the middle moves 1.5 further and ends at 2, the edge.
    const Vec2 away = distance > 0 ? off / distance : -ToVector2(_parentHole->ForwardDirection());
    body.Teleport(place + Vec3(away.x, 0, away.y) * (radius - distance));
}

void HoleTrigger::OnEntered(Collider& collider) {
    if (TrySwallow(collider) && IsEasySwallowLive() &&
        _parentHole->Size() <= static_cast<float>(Configs().easySwallowConfig.MaxSize)) {
        PullIn(*collider.Object().GetInParents<FallingObject>(), *collider.Body());
    }
}

void HoleTrigger::OnLeft(Collider& collider) {
    // A hole that shares these layers may hold it, and must not have the ground put back under it.
    const FloorGap* holder = collider.Body() ? collider.Body()->HeldBy() : nullptr;
    if (collider.Object().Tag() == Tags::FALLING_OBJECT &&
        (!holder || _parentHole->references.gap == holder)) {
        PutBack(collider);
    }
}

void HoleTrigger::PutBack(Collider& collider) {
    if (RigidBody* body = collider.Body()) {
        _parentHole->references.gap->Release(*body);
    }
    if (auto* fo = collider.Object().GetInParents<FallingObject>()) {
        fo->RaiseFallingStateChanged(false);
    }
    collider.Object().SetLayer(MatchLayers::OnGround());
}

void HoleTrigger::LetGoOfEverything() {
    FloorGap& gap = *_parentHole->references.gap;
    // Loops over a copy, since releasing bodies changes the held list.
    for (RigidBody* body : std::vector(gap.Held())) {
        auto* fo = body->Object().GetInParents<FallingObject>();
        if (std::ranges::none_of(body->Colliders(), IsPastSaving)) {
            // The layer belongs to each collider's object, so every collider of the body is put
            // back.
            std::ranges::for_each(body->Colliders(), [this](Collider* collider) { PutBack(*collider); });
            continue;
        }
        gap.Release(*body);
        fo->DropAway();
        if (FallingObjectBehaviour* behaviour = fo->Behaviour()) {
            behaviour->DisableObject();
        }
    }
}

bool HoleTrigger::IsEasySwallowLive() const {
    return _parentHole->IsLocalPlayer() && FeatureManager::Config().EasySwallow &&
           OptimizationHelper::HasPlayed(Configs().easySwallowConfig.FirstTimeAppearance);
}

// The body is kinematic so that physics does not fight the tweens. The first draw takes it 1 below
// the mouth in 0.15 seconds; the second measures its start anew, goes on from there to 20 below in
// 2 seconds, and then hands the body back to physics.
void HoleTrigger::PullIn(FallingObject& fo, RigidBody& body) {
    fo.DropAway();
    body.SetKinematic(true);
    Tween::KillAll(body);
    Draw(body, Object(), 1, 0.15f).OnComplete(body, [&body, mouth = Ref(Object())] {
        Draw(body, mouth, 20, 2).OnComplete(body, [&body] { body.SetKinematic(false); });
    });
}

} // namespace game
