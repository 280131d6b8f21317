#pragma once

#include "engine/core/Service.h"
#include "engine/motion/Routine.h"

#include <vector>

namespace engine {

/// Steps every routine and delayed call, in the order they were started.
class Routines : public Service<Routines> {
public:
    /// Runs the first step at once; the rest for as long as `owner` lives.
    static RoutineHandle Start(Owner owner, Routine routine, Segment segment = Segment::Update);
    /// Stops the routines of `owner`, but not its delayed calls.
    static void StopAll(Owner owner);

    void Step(Segment segment);

private:
    friend RoutineHandle CallAfter(Owner, float, std::function<void()>, TimeBase);

    static std::shared_ptr<RoutineTask> Add(Owner owner, Routine routine, Segment segment);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

} // namespace engine
