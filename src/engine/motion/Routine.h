#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Where in the frame a routine is stepped: after the components' updates, or after their late updates.
enum class Segment { Update, LateUpdate };

struct RoutineTask;

/// A function that runs across frames. Start it with Component::StartRoutine. It can `co_await` Seconds,
/// RealSeconds, NextFrame, Until, or another Routine, which it then steps to its end.
///
/// Write it as a member or a free function and take arguments by value: a lambda's captures, and whatever a
/// reference names, are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What the functions below give a routine to await.
class [[nodiscard]] Wait {
public:
    Wait(Deadline deadline, std::function<bool()> condition)
        : _deadline(deadline), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition && _condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Deadline _deadline;
    std::function<bool()> _condition;
};

Wait NextFrame();
/// Game time, and at least one frame.
Wait Seconds(float seconds);
/// Ignores the time scale.
Wait RealSeconds(float seconds);
/// Tested at once, then once a frame. g++ 12 destroys a lambda written inside a `co_await` twice: capture
/// only pointers, references and numbers there, or name the lambda first.
Wait Until(std::function<bool()> condition);

/// Names a started routine or a delayed call. Dropping it does not stop anything.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Calls back after a delay, and no sooner than the next frame, unless `owner` is gone by then.
RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> callback,
                        TimeBase base = TimeBase::Scaled);

} // namespace engine
