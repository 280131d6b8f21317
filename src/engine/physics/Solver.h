#pragma once

#include "engine/physics/SolverShapes.h"
#include "engine/scene/Layer.h"

namespace engine {

class FloorGap;

/// Resolves contacts, with Bullet. Before each step it is told afresh what takes part; it keeps what it was
/// told again, with its contacts, and forgets the rest. Private to physics.
class Solver {
public:
    Solver();
    ~Solver();

    /// The body must have a solid collider.
    void PlaceBody(RigidBody& body);
    /// Something that does not give way in this step.
    void PlaceObstacle(Collider& collider);
    void PlaceRim(const FloorGap& gap);

    /// Moves the placed bodies.
    void Solve(float seconds);
    /// Raises Collider::Touched for the contacts that the last step began.
    void ReportTouches();

private:
    struct Actor;
    struct Filter;
    struct Machinery;

    /// The serials of two colliders, the lower first.
    using Pair = std::pair<std::uint32_t, std::uint32_t>;
    using Touches = std::map<Pair, std::pair<Ref<Collider>, Ref<Collider>>>;

    Actor* Find(std::uint32_t serial, std::uint64_t revision);
    Actor& Make(std::uint32_t serial, std::uint64_t revision, SolverShapes::Shared shape, float mass);
    Actor& MakeBody(RigidBody& body, std::uint64_t revision);
    void Place(Actor& actor, Vec3 position, Quat rotation, const Filter& filter);
    Touches FindTouches() const;

    SolverShapes _shapes;
    std::unique_ptr<Machinery> _machinery;
    /// By the serial of the body, collider or gap.
    std::map<std::uint32_t, std::unique_ptr<Actor>> _actors;
    Touches _touches;
};

} // namespace engine
