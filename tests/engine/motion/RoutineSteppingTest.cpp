/*
 * Checks when routines advance and what ends them, by having them write to a string or a counter
 * while RunFrames moves the clock. A frame counts as 1/60 s, so 30 frames make up the 0.5 s wait
 * in the nested routine. Each routine is started through a component or the manager, and its life
 * is tied to that host.
 */
#include "engine/motion/CoroutineManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Runner : Component {};

Routine Inner(std::string* diary) {
    *diary += "inner ";
    co_await Seconds(0.5f);
    *diary += "waited ";
}

Routine Outer(std::string* diary) {
    *diary += "first ";
    co_await Inner(diary);
    *diary += "back ";
    co_await NextFrame();
    *diary += "last";
}

Routine RunThenGoOn(std::function<void()> action, std::shared_ptr<int> steps) {
    // The routine's own copy of steps lives until the routine is freed, so the use count tells the
    // caller when that happened.
    co_await NextFrame();
    action();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

using RoutineStepping = EngineTest;

TEST_F(RoutineStepping, TheFirstStepRunsAtOnceAndNestingCostsNoFrame) {
    std::string diary;
    const RoutineHandle handle = World::Create("a").Add<Runner>().StartRoutine(Outer(&diary));
    RunFrames(29);
    EXPECT_EQ(diary, "first inner ");
    RunFrames();
    // Frame 30 ends the wait, and the outer routine goes on within that same frame; only NextFrame
    // costs another.
    EXPECT_EQ(diary, "first inner waited back ");
    RunFrames();
    EXPECT_TRUE(diary.ends_with("last"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineStepping, ARoutineThatEndsItsOwnHostFinishesTheStepAndIsFreed) {
    const std::function<void(Runner&)> endings[] = {
        [](Runner& runner) { runner.Object().Destroy(); },
        [](Runner& runner) { runner.Destroy(); },
        [](Runner& runner) { runner.StopAllRoutines(); },
        [](Runner& runner) {
            // Switching the host on again must not revive the routine.
            runner.Object().SetActive(false);
            runner.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Runner& runner = World::Create("a").Add<Runner>();
        const auto steps = std::make_shared<int>(0);
        runner.StartRoutine(RunThenGoOn([&] { end(runner); }, steps));
        RunFrames(3);
        // The step that ended the host still reaches its own increment, but the second one is
        // never reached.
        EXPECT_EQ(*steps, 1);
        EXPECT_EQ(steps.use_count(), 1);
    }
}

TEST_F(RoutineStepping, DelayedCallsOutlastDeactivationButNotTheirOwnerAndFollowTheirClock) {
    Runner& sleeper = World::Create("a").Add<Runner>();
    Runner& doomed = World::Create("b").Add<Runner>();
    std::string calls;
    sleeper.After(0.1f, [&] { calls += "game "; });
    sleeper.After(
        0.2f, [&] { calls += "real "; }, TimeBase::Unscaled);
    doomed.After(0.1f, [&] { calls += "doomed "; });
    sleeper.Object().SetActive(false);
    doomed.Object().Destroy();

    // At scale 0 only the unscaled call comes due, so "real" precedes "game" despite its longer
    // delay.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(calls, "real game ");
}

TEST_F(RoutineStepping, TheCoroutineManagerDelaysInRealTimeAndComesBackAfterItIsDestroyed) {
    std::string started, stopped;
    CoroutineManager& manager = CoroutineManager::Instance();
    manager.StartExternalCoroutineDelayed(Outer(&started), 0.5f);
    manager.StopExternalCoroutineDelayed(manager.StartExternalCoroutine(Outer(&stopped)), 0.5f);
    Time::SetScale(0);
    // 0.4 s falls short of the 0.5 s delay and 0.6 s passes it, although game time stands still.
    RunSeconds(0.4);
    EXPECT_EQ(started, "");
    RunSeconds(0.2);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_TRUE(started.ends_with("last"));
    EXPECT_EQ(stopped, "first inner ");

    manager.Object().Destroy();
    RunFrames();
    EXPECT_TRUE(CoroutineManager::Instance().StartExternalCoroutine(Outer(&started)).IsRunning());
}

} // namespace
} // namespace engine
