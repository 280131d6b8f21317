#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class ColliderGrid;
class FloorGap;
class RigidBody;
class Solver;

/// Moves the bodies that are awake, and decides which those are. The solver sees only them and what is within
/// their reach, so a step costs the same however much is at rest. Private to physics.
class Dynamics {
public:
    explicit Dynamics(ColliderGrid& grid);
    ~Dynamics();

    /// Brings every object to where the simulation has it, ready for the triggers.
    void BeginStep(float seconds);
    void FinishStep(float seconds);
    void ShowPoses();

    void Add(FloorGap& gap) { _gaps.push_back(&gap); }
    void Remove(FloorGap& gap) { std::erase(_gaps, &gap); }
    void Enlist(RigidBody& body);
    /// Its object was moved or scaled from outside.
    void NoteEdit(RigidBody& body);
    void WakeWhatRestsOn(const Bounds& support);

    std::int64_t StepCount() const { return _steps; }
    int AwakeCount() const;

private:
    void AbsorbEdits();
    void AbsorbEdit(RigidBody& body);
    void WakeWhatIsInTheWay(const Collider& pusher);
    void DropSleepers();
    void Carry(FloorGap& gap, float seconds);
    void Prepare(RigidBody& body, float seconds);
    void MeetNeighbours(const RigidBody& body, const Collider& collider, float seconds);

    static void Accelerate(RigidBody& body, float seconds);
    static void Drift(RigidBody& body, float seconds);
    static void Settle(RigidBody& body, float seconds);
    static bool Disturbs(const RigidBody& mover, const Collider& part, const Collider& neighbour);
    static bool MayRestOn(const Collider& collider, const Bounds& support);

    ColliderGrid& _grid;
    std::unique_ptr<Solver> _solver;
    std::vector<FloorGap*> _gaps;
    std::vector<Ref<RigidBody>> _awake;
    std::vector<Ref<RigidBody>> _edited;
    std::int64_t _steps = 0;
    /// The game time from which objects glide towards the last step's poses.
    double _glideStart = 0;
};

} // namespace engine
