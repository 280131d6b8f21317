/*
 * Simulates one step in Bullet and brings the results back. Bodies, obstacles and rims are placed
 * first, each as an actor found by its serial and kept from step to step while its revision stays
 * the same. Solve then drops the actors that were not placed since the last Solve, runs Bullet,
 * and writes poses and velocities into the bodies. ReportTouches compares Bullet's contacts with
 * those it saw before and signals the new ones, so it belongs after Solve.
 */
#include "engine/physics/Solver.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

#include <bit>

namespace engine {
namespace {

/// Bullet multiplies the frictions of the two sides. A slippery rim helps things over the edge.
constexpr float OBSTACLE_FRICTION = 0.9f;
constexpr float RIM_FRICTION = 0.35f;
/// Contacts never send a body up faster than this, in units a second, however hard it is squeezed.
constexpr float FASTEST_LIFT = 4;
// A gap scaled to nothing still gets a rim shape of some size.
constexpr float NARROWEST_RIM = 0.01f;

/// Setting up the default pools takes longer than a frame. What overflows these comes from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

struct Solver::Filter {
    LayerMask layer = 0;
    LayerMask layersMet = 0;
    /// The serial of the gap it belongs to, or 0.
    std::uint32_t gap = 0;
    /// It meets only what belongs to the same gap.
    bool enclosed = false;

    static Filter Of(const Component& component, std::uint32_t gap = 0, bool enclosed = false) {
        const Layer layer = component.Object().GetLayer();
        return {layer.Mask(), Physics::LayersMet(layer), gap, enclosed};
    }

    // One side's mask is enough, as SetLayersMet keeps both in step. Say gap 7 holds a body, and
    // the layers agree: until it is enclosed it meets the floor, whose gap is 0, as well as the
    // enclosed rim of gap 7. Once enclosed it loses the floor but keeps the rim and whatever else
    // belongs to 7.
    bool Meets(const Filter& other) const {
        return (layersMet & other.layer) && (gap == other.gap || !(enclosed || other.enclosed));
    }
    bool operator==(const Filter&) const = default;
};

/// One thing in Bullet's world, for as long as this lives.
struct Solver::Actor {
    // The shape is declared before the rigid body, whose construction uses it. Bullet keeps a
    // pointer to this actor, so it must stay at one address.
    Actor(btDynamicsWorld& home, SolverShapes::Shared form, float mass)
        : world(home), shape(std::move(form)), rigid(mass, nullptr, shape.get(), Inertia(mass)) {
        rigid.setUserPointer(this);
    }
    ~Actor() { world.removeRigidBody(&rigid); }

    static const Actor& Of(const btCollisionObject* object) {
        return *static_cast<Actor*>(object->getUserPointer());
    }

    btVector3 Inertia(float mass) const {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shape->calculateLocalInertia(mass, inertia);
        }
        return inertia;
    }

    void MoveBody() const {
        const btTransform& place = rigid.getWorldTransform();
        const Quat rotation = glm::normalize(FromBullet(place.getRotation()));
        // Read before the velocity is overwritten. A body that fell at 5 and is pushed up at 12
        // leaves at 4, while one already rising at 10 may keep 10.
        const float fastestLift = std::max(body->_velocity.y, FASTEST_LIFT);
        // Bullet's origin is the center of mass, so the turned offset comes off to give the
        // object's position.
        body->_pose = {FromBullet(place.getOrigin()) - rotation * centerOfMass, rotation};
        body->_velocity = FromBullet(rigid.getLinearVelocity());
        body->_velocity.y = std::min(body->_velocity.y, fastestLift);
        body->_angularVelocity = FromBullet(rigid.getAngularVelocity());
    }

    btDynamicsWorld& world;
    SolverShapes::Shared shape;
    btRigidBody rigid;
    Filter filter;
    std::uint64_t revision = 0;
    bool placed = false;
    /// None for a rim.
    Ref<Collider> collider;
    /// None for what does not move.
    Ref<RigidBody> body;
    /// In the body's turned, unscaled frame.
    Vec3 centerOfMass{0};
};

struct Solver::Machinery final : btOverlapFilterCallback {
    Machinery() {
        world.setGravity({0, 0, 0});
        // The step now refreshes the bounds of active things only, so Place does it for a fixed
        // thing that moved.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(this);
        // Overlaps are undone by moving things apart, which leaves them no speed to fly off with.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
        world.getSolverInfo().m_linearSlop = 0.004f;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Actor& first = Actor::Of(static_cast<btCollisionObject*>(a->m_clientObject));
        const Actor& second = Actor::Of(static_cast<btCollisionObject*>(b->m_clientObject));
        return !(first.rigid.isStaticObject() && second.rigid.isStaticObject()) &&
               first.filter.Meets(second.filter);
    }

    // The world comes last because it is built from the four members above it and has to be
    // destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Solver::Solver() = default;

Solver::~Solver() = default;

Solver::Actor* Solver::Find(std::uint32_t serial, std::uint64_t revision) {
    const auto found = _actors.find(serial);
    return found != _actors.end() && found->second->revision == revision ? found->second.get() : nullptr;
}

Solver::Actor& Solver::Make(std::uint32_t serial, std::uint64_t revision, SolverShapes::Shared shape,
                            float mass) {
    if (!_machinery) {
        _machinery = std::make_unique<Machinery>();
    }
    Actor& actor = *(_actors[serial] = std::make_unique<Actor>(_machinery->world, std::move(shape), mass));
    actor.revision = revision;
    return actor;
}

void Solver::Place(Actor& actor, Vec3 position, Quat rotation, const Filter& filter) {
    const btTransform place = ToBullet(position, rotation);
    // Both comparisons need the old values, so they come before the new ones are set. The filter
    // is stored ahead of addRigidBody, which may ask it at once about what is near.
    const bool moved = !(place == actor.rigid.getWorldTransform());
    const bool refiltered = std::exchange(actor.filter, filter) != filter;
    actor.rigid.setCenterOfMassTransform(place);
    actor.placed = true;
    if (!actor.rigid.isInWorld()) {
        actor.world.addRigidBody(&actor.rigid);
    } else if (refiltered) {
        // The filter is asked only when two things first come near, so it has to arrive anew.
        actor.world.refreshBroadphaseProxy(&actor.rigid);
    } else if (moved && !actor.body) {
        actor.world.updateSingleAabb(&actor.rigid);
    }
}

// The body must have a solid collider that is not flat, for the actor's layer is taken from the
// first such one.
Solver::Actor& Solver::MakeBody(RigidBody& body, std::uint64_t revision) {
    Collider& first = *body.FirstSolidCollider();
    const Vec3 center = body.CenterOfMass();
    const Quat rotation = body._pose.rotation;
    const bool isPlain = body._colliders.size() == 1 && &first.Object() == &body.Object();
    Actor& actor =
        Make(body._serial, revision,
             isPlain ? _shapes.Of(first) : _shapes.Joined(body._colliders, center, rotation), body._def.mass);
    actor.collider = first;
    actor.body = body;
    actor.centerOfMass = glm::conjugate(rotation) * (center - body._pose.position);
    actor.rigid.setFriction(body._def.friction);
    actor.rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet must not put it to sleep, as the body's own awake flag decides that.
    actor.rigid.setActivationState(DISABLE_DEACTIVATION);
    return actor;
}

void Solver::PlaceBody(RigidBody& body) {
    std::uint64_t revision = 0;
    for (const Collider* collider : body._colliders) {
        revision += collider->IsSolid() ? collider->Revision() : 0;
    }
    Actor* known = Find(body._serial, revision);
    Actor& actor = known ? *known : MakeBody(body, revision);
    const std::uint32_t gap = body._gap ? body._gap->_serial : 0;
    Place(actor, body._pose.position + body._pose.rotation * actor.centerOfMass, body._pose.rotation,
          Filter::Of(*actor.collider, gap, body._carry == 1));
    // These may have changed since the last step, so an actor that was kept gets them anew.
    actor.rigid.setAngularFactor(ToBullet(body._def.turnFreedom));
    actor.rigid.setLinearVelocity(ToBullet(body._velocity));
    actor.rigid.setAngularVelocity(ToBullet(body._angularVelocity));
}

void Solver::PlaceObstacle(Collider& collider) {
    Actor* actor = Find(collider.Serial(), collider.Revision());
    if (!actor) {
        actor = &Make(collider.Serial(), collider.Revision(), _shapes.Of(collider), 0);
        actor->collider = collider;
        actor->rigid.setFriction(OBSTACLE_FRICTION);
    }
    // Several bodies may have the same neighbour, and one placement a step is enough.
    if (!actor->placed) {
        Place(*actor, collider.KnownVolume().center, collider.KnownVolume().rotation, Filter::Of(collider));
    }
}

void Solver::PlaceRim(const FloorGap& gap) {
    if (gap._held.empty()) {
        return;
    }
    // The rim is a fixed thing that is put somewhere else each step. One that moved would drag along, or
    // kick, whatever stands on it.
    const float diameter = std::max(gap.Diameter(), NARROWEST_RIM);
    // The bits of the diameter serve as the revision, so that a growing gap gets a new rim and a
    // steady one keeps its own.
    const auto revision = std::bit_cast<std::uint32_t>(diameter);
    Actor* actor = Find(gap._serial, revision);
    if (!actor) {
        actor = &Make(gap._serial, revision, SolverShapes::Rim(diameter), 0);
        actor->rigid.setFriction(RIM_FRICTION);
    }
    Place(*actor, gap._position, NO_ROTATION, Filter::Of(gap, gap._serial, true));
}

void Solver::Solve(float seconds) {
    // A body that woke after its collider was placed as an obstacle must not meet its own ghost.
    std::erase_if(_actors, [](const auto& entry) {
        Actor& actor = *entry.second;
        const RigidBody* owner = !actor.body && actor.collider ? actor.collider->Body() : nullptr;
        // Reads and clears the mark in one go, so an actor survives only if it is placed again
        // before each Solve.
        return !std::exchange(actor.placed, false) || (owner && owner->IsAwake());
    });
    if (_actors.empty()) {
        return;
    }
    // With 0 substeps Bullet takes the whole time as a single step instead of cutting it into
    // fixed ones.
    _machinery->world.stepSimulation(seconds, 0);
    for (const auto& [serial, actor] : _actors) {
        if (actor->body) {
            actor->MoveBody();
        }
    }
}

Solver::Touches Solver::FindTouches() const {
    Touches touches;
    for (int i = 0; _machinery && i < _machinery->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *_machinery->dispatcher.getManifoldByIndexInternal(i);
        const Ref<Collider>& a = Actor::Of(contact.getBody0()).collider;
        const Ref<Collider>& b = Actor::Of(contact.getBody1()).collider;
        // Bullet may keep a manifold for things that are merely near, with no contacts in it, and
        // a rim has no collider.
        if (contact.getNumContacts() > 0 && a && b &&
            (a->Touched.HasListeners() || b->Touched.HasListeners())) {
            // The lower serial leads, so 9 with 4 and 4 with 9 both become {4, 9} and one touch is
            // not taken for two.
            touches[{std::min(a->Serial(), b->Serial()), std::max(a->Serial(), b->Serial())}] = {a, b};
        }
    }
    return touches;
}

// Fires once for each side when a touch begins. A pair is recorded only while one of the two has
// listeners, so a first listener that joins during a touch hears of it as new.
void Solver::ReportTouches() {
    const Touches before = std::exchange(_touches, FindTouches());
    for (const auto& [serials, colliders] : _touches) {
        if (!before.contains(serials)) {
            colliders.first->Touched.Fire(*colliders.second);
            colliders.second->Touched.Fire(*colliders.first);
        }
    }
}

} // namespace engine
