/*
 * Runs coroutines as tasks, each resumed until it next has to wait. Add ties a routine to a
 * RoutineTask through a pointer in its promise, and both co_await hooks report through that
 * pointer: a Wait stores what to wait for, a nested Routine becomes the current frame. Step
 * resumes the due tasks of one segment. The pointer must be set before the first Resume.
 */
#include "engine/motion/Routines.h"

namespace engine {

// Add fills the first four fields by position, so their order matters.
struct RoutineTask {
    Routine routine;
    Owner owner;
    Segment segment;
    /// The innermost of the nested routines: the one to resume.
    Routine::Frame current;
    Deadline deadline;
    std::function<bool()> condition;
    std::int64_t waitingSince = 0;
    bool waiting = false;
    bool stopped = false;
    bool delayedCall = false;

    bool IsRunning() const { return !stopped && owner.IsAlive(); }

    bool IsDue() const {
        // A wait begun in this frame is not due before a later one, and the condition is polled
        // only once the deadline has passed.
        return waitingSince < Time::FrameCount() && deadline.HasPassed() && (!condition || condition());
    }

    /// Runs to the next wait, entering and leaving nested routines on the way.
    void Resume() {
        waiting = false;
        while (!waiting && IsRunning()) {
            // Copied, because a nested co_await changes `current` during the resume, while done()
            // must be asked of the frame that ran.
            const Routine::Frame frame = current;
            frame.resume();
            if (frame.done()) {
                current = frame.promise().caller;
                // Keeps a stop requested during the resume. Without a caller, the outermost
                // routine has ended.
                stopped = stopped || !current;
            }
        }
    }
};

namespace {

Routine DelayedCall(float seconds, TimeBase base, std::function<void()> callback) {
    Wait wait = base == TimeBase::Scaled ? Seconds(seconds) : RealSeconds(seconds);
    co_await wait;
    callback();
}

} // namespace

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

// Control returns to the loop in RoutineTask::Resume, which enters the nested frame at once, since
// `waiting` is still false.
void Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->current = _frame;
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.deadline = _deadline;
    task.condition = std::move(_condition);
    task.waitingSince = Time::FrameCount();
    task.waiting = true;
}

Wait NextFrame() {
    return {{}, nullptr};
}

Wait Seconds(float seconds) {
    return {{seconds, TimeBase::Scaled}, nullptr};
}

Wait RealSeconds(float seconds) {
    return {{seconds, TimeBase::Unscaled}, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {{}, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) {
        // Only a mark: a routine that stops itself runs on to its next suspension.
        task->stopped = true;
    }
}

RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> callback, TimeBase base) {
    const auto task = Routines::Add(owner, DelayedCall(seconds, base, std::move(callback)), Segment::Update);
    task->delayedCall = true;
    task->Resume();
    return RoutineHandle(task);
}

RoutineHandle Routines::Start(Owner owner, Routine routine, Segment segment) {
    const auto task = Add(owner, std::move(routine), segment);
    task->Resume();
    return RoutineHandle(task);
}

std::shared_ptr<RoutineTask> Routines::Add(Owner owner, Routine routine, Segment segment) {
    const Routine::Frame frame = routine._frame;
    auto task = std::make_shared<RoutineTask>(std::move(routine), owner, segment, frame);
    frame.promise().task = task.get();
    return Get()._tasks.emplace_back(std::move(task));
}

void Routines::StopAll(Owner owner) {
    for (const auto& task : Get()._tasks) {
        if (task->owner == owner && !task->delayedCall) {
            task->stopped = true;
        }
    }
}

void Routines::Step(Segment segment) {
    // By index, because a step may start further routines.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.segment == segment && task.IsRunning() && task.IsDue()) {
            task.Resume();
        }
    }
    // Tasks are removed only after the loop, so the indices hold while routines stop one another.
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

} // namespace engine
