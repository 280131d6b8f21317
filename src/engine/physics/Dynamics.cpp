#include "engine/physics/Dynamics.h"

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Solver.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Slower than this at every point, in units a second, a body is still; still for so long, it rests.
constexpr float STILL_SPEED = 0.25f;
constexpr float REST_SECONDS = 0.4f;
/// A body at least this fast wakes a neighbour of up to so many times its mass. To the others it is as if
/// the neighbour were fixed, which keeps one stir from waking a whole street.
constexpr float KNOCK_SPEED = 1.5f;
constexpr float KNOCK_MASS_RATIO = 2;
/// Radians a second.
constexpr float FASTEST_SPIN = 9;
constexpr float CONTACT_MARGIN = 0.06f;
/// A move by hand that is shorter than this adds to a body's motion instead of restarting it.
constexpr float LONGEST_NUDGE = 1;
/// A body begins to be carried when it is this deep in a gap, and is fully carried at the latest this
/// much deeper.
constexpr float CARRY_START = 0.05f;
constexpr float CARRY_RAMP = 1;
/// The share of a gap's speed by which the top of a body lags as its foot is carried off: enough to tumble,
/// too little to lay a tall thing across the gap.
constexpr float TRIP = 0.3f;
/// A body that sinks this fast needs no help.
constexpr float DROP_SPEED = 12;
/// At 3 it would just balance a pole that leans on its foot.
constexpr float RIGHTING = 5.5f;

/// Of the collider's fastest point, at most.
float SpeedOf(const RigidBody& body, const Collider& collider) {
    const Volume& volume = collider.KnownVolume();
    const float reach = glm::length(volume.halfCore) + volume.radius;
    return glm::length(body.Velocity()) + glm::length(body.AngularVelocity()) * reach;
}

float CarryShare(const RigidBody& body, float floor) {
    float share = 0;
    for (const Collider* collider : body.Colliders()) {
        const Volume& volume = collider->KnownVolume();
        const Vec3 half = volume.halfCore + volume.radius;
        const float ramp = std::min({half.x, half.y, half.z, CARRY_RAMP});
        share = std::max(share, InverseLerp(0, ramp, floor - CARRY_START - volume.bounds.min.y));
    }
    return share;
}

/// The spin of a body whose foot is snatched away at that velocity.
Vec3 TripSpin(const RigidBody& body, Vec3 velocity) {
    const Volume& volume = body.Colliders().front()->KnownVolume();
    return glm::cross(velocity, UP) * TRIP / (glm::length(volume.halfCore) + volume.radius);
}

/// The angular acceleration that stands a long body on end when it hangs in a gap instead of dropping. Being
/// carried, it could not be shaken loose.
Vec3 Righting(const RigidBody& body, float diameter) {
    const Volume& volume = body.Colliders().front()->KnownVolume();
    const Vec3 half = volume.halfCore;
    const Vec3 axis = volume.rotation * (half.y >= std::max(half.x, half.z) ? UP
                                         : half.x > half.z                  ? RIGHT
                                                                            : FORWARD);
    const float halfLength = std::max({half.x, half.y, half.z});
    const float stuck = InverseLerp(DROP_SPEED, 0, -body.Velocity().y);
    const float strength = 2 * halfLength > diameter ? RIGHTING * Physics::GRAVITY / halfLength : 0;
    return glm::cross(axis * glm::sign(axis.y), UP) * strength * stuck;
}

} // namespace

Dynamics::Dynamics(ColliderGrid& grid) : _grid(grid), _solver(std::make_unique<Solver>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Enlist(RigidBody& body) {
    if (!std::exchange(body._listed, true)) {
        _awake.emplace_back(body);
    }
}

void Dynamics::NoteEdit(RigidBody& body) {
    _edited.emplace_back(body);
}

int Dynamics::AwakeCount() const {
    return static_cast<int>(
        std::ranges::count_if(_awake, [](const auto& body) { return body && body->_awake; }));
}

void Dynamics::DropSleepers() {
    std::erase_if(_awake,
                  [](const Ref<RigidBody>& body) { return !body || !(body->_listed = body->_awake); });
}

void Dynamics::AbsorbEdits() {
    for (const Ref<RigidBody>& body : _edited) {
        if (body && std::exchange(body->_edited, false) && body->IsRunning()) {
            AbsorbEdit(*body);
        }
    }
    _edited.clear();
    DropSleepers();
}

void Dynamics::AbsorbEdit(RigidBody& body) {
    const RigidBody::Pose pose = body.ObjectPose();
    // Until its first step a body is still being put in its place.
    const bool byHand = body.TakeLocalChange() && body._enabledAtStep < _steps;
    if (body._awake) {
        const Vec3 shift = pose.position - body._shown.position;
        const bool isNudge = pose.rotation == body._shown.rotation && glm::length(shift) < LONGEST_NUDGE;
        for (RigidBody::Pose* own : {&body._pose, &body._previous, &body._shown}) {
            *own = isNudge ? RigidBody::Pose{own->position + shift, own->rotation} : pose;
        }
    }
    if (byHand && !body.IsKinematic()) {
        body._movedByHand = true;
        body.Wake();
    } else if (const Collider* pusher = byHand ? body.FirstSolidCollider() : nullptr) {
        WakeWhatIsInTheWay(*pusher);
    }
}

void Dynamics::WakeWhatIsInTheWay(const Collider& pusher) {
    const Bounds swept = Widened(pusher.WorldBounds(), CONTACT_MARGIN);
    for (Collider* collider : _grid.Find(swept, Physics::LayersMet(pusher.Object().GetLayer()))) {
        if (collider->Body() && collider->IsSolid()) {
            collider->Body()->Wake();
        }
    }
}

bool Dynamics::MayRestOn(const Collider& collider, const Bounds& support) {
    const Bounds& bounds = collider.KnownVolume().bounds;
    return Intersect(bounds, Widened(support, CONTACT_MARGIN)) &&
           (collider.Body()->_displaced || bounds.min.y > support.Center().y);
}

void Dynamics::WakeWhatRestsOn(const Bounds& support) {
    for (Collider* collider : _grid.Find(Widened(support, CONTACT_MARGIN), ALL_LAYERS)) {
        if (collider->Body() && collider->IsSolid() && MayRestOn(*collider, support)) {
            collider->Body()->Wake();
        }
    }
}

void Dynamics::BeginStep(float seconds) {
    AbsorbEdits();
    for (const Ref<RigidBody>& body : _awake) {
        body->_previous = body->_pose;
        body->Show(body->_pose);
    }
    _grid.Refresh();
    for (FloorGap* gap : _gaps) {
        Carry(*gap, seconds);
    }
}

void Dynamics::Carry(FloorGap& gap, float seconds) {
    gap._previous = std::exchange(gap._position, gap.Object().Position());
    const Vec3 shift = gap._position - gap._previous;
    for (RigidBody* body : gap._held) {
        const float before =
            std::exchange(body->_carry, body->_awake ? CarryShare(*body, gap._position.y) : 0);
        if (body->_carry > 0) {
            body->_pose.position += shift * body->_carry;
            body->_angularVelocity +=
                TripSpin(*body, shift / seconds * std::max(body->_carry - before, 0.0f));
            body->_angularVelocity += Righting(*body, gap.Diameter()) * body->_carry * seconds;
            body->Show(body->_pose);
        }
    }
}

void Dynamics::FinishStep(float seconds) {
    AbsorbEdits();
    _grid.Refresh();
    // By index, because a body may wake others.
    for (std::size_t i = 0; i < _awake.size(); ++i) {
        Prepare(*_awake[i], seconds);
    }
    for (const FloorGap* gap : _gaps) {
        _solver->PlaceRim(*gap);
    }
    _solver->Solve(seconds);
    for (const Ref<RigidBody>& body : _awake) {
        Settle(*body, seconds);
    }
    ++_steps;
    const double sinceTick = seconds == Time::PHYSICS_STEP ? Time::PhysicsBlend() : 1;
    _glideStart = Time::Precise(TimeBase::Scaled) - sinceTick * Time::PHYSICS_STEP;
    _solver->ReportTouches();
}

void Dynamics::Prepare(RigidBody& body, float seconds) {
    if (!body.FirstSolidCollider()) {
        Accelerate(body, seconds);
        Drift(body, seconds);
        return;
    }
    for (const Collider* collider : body._colliders) {
        if (collider->IsSolid()) {
            MeetNeighbours(body, *collider, seconds);
        }
    }
    Accelerate(body, seconds);
    _solver->PlaceBody(body);
}

void Dynamics::MeetNeighbours(const RigidBody& body, const Collider& collider, float seconds) {
    const Bounds reach =
        Widened(collider.KnownVolume().bounds, SpeedOf(body, collider) * seconds + CONTACT_MARGIN);
    for (Collider* neighbour : _grid.Find(reach, Physics::LayersMet(collider.Object().GetLayer()))) {
        RigidBody* other = neighbour->Body();
        if (!neighbour->IsSolid() || (other && other->_awake)) {
            continue;
        }
        if (other && !other->IsKinematic() && Disturbs(body, collider, *neighbour)) {
            other->Wake();
        } else if (body._carry < 1) {
            _solver->PlaceObstacle(*neighbour);
        }
    }
}

bool Dynamics::Disturbs(const RigidBody& mover, const Collider& part, const Collider& neighbour) {
    const float speed = SpeedOf(mover, part);
    const Bounds support = Widened(part.KnownVolume().bounds, speed * Time::PHYSICS_STEP);
    if ((speed > 2 * STILL_SPEED || mover._movedByHand) && MayRestOn(neighbour, support)) {
        return true;
    }
    return speed > KNOCK_SPEED && mover._carry < 1 &&
           neighbour.Body()->_def.mass <= mover._def.mass * KNOCK_MASS_RATIO;
}

void Dynamics::Accelerate(RigidBody& body, float seconds) {
    const RigidBodyDef& def = body._def;
    body._velocity -= UP * Physics::GRAVITY * def.gravityScale * seconds;
    body._velocity *= Clamp01(1 - def.drag * seconds);
    body._angularVelocity *= def.turnFreedom * Clamp01(1 - def.angularDrag * seconds);
    body._angularVelocity = MoveTowards(Vec3(0), body._angularVelocity, FASTEST_SPIN);
}

void Dynamics::Drift(RigidBody& body, float seconds) {
    const Vec3 pivot = body.CenterOfMass();
    const Vec3 spin = body._angularVelocity * seconds;
    const Quat turn = glm::normalize(Quat(1, spin * 0.5f));
    body._pose.position = pivot + body._velocity * seconds + turn * (body._pose.position - pivot);
    body._pose.rotation = glm::normalize(turn * body._pose.rotation);
}

void Dynamics::Settle(RigidBody& body, float seconds) {
    const Collider* collider = body.FirstSolidCollider();
    const float speed = collider ? SpeedOf(body, *collider) : glm::length(body._velocity);
    const bool moving = std::exchange(body._movedByHand, false) || speed > STILL_SPEED;
    body._displaced |= moving;
    body._stillSeconds = moving || body._gap ? 0 : body._stillSeconds + seconds;
    if (body._stillSeconds > REST_SECONDS) {
        body.Show(body._pose);
        body.Rest();
    }
}

void Dynamics::ShowPoses() {
    AbsorbEdits();
    const float blend =
        Clamp01(static_cast<float>(Time::Precise(TimeBase::Scaled) - _glideStart) / Time::PHYSICS_STEP);
    for (const Ref<RigidBody>& body : _awake) {
        Vec3 position = Lerp(body->_previous.position, body->_pose.position, blend);
        // A gap moves every frame, ahead of the steps; what it carries must not trail through its wall.
        if (const FloorGap* gap = body->HeldBy()) {
            position +=
                (gap->Object().Position() - Lerp(gap->_previous, gap->_position, blend)) * body->_carry;
        }
        body->Show({position, glm::slerp(body->_previous.rotation, body->_pose.rotation, blend)});
    }
}

} // namespace engine
