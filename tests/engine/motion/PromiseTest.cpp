/*
 * Checks promises, the waits built on them, and the coroutines that await promises and tweens.
 * Each step leaves a letter in a shared string, so one comparison shows both what ran and in which
 * order. Every handler and wait has an owner, and the last two tests destroy owners at awkward
 * moments.
 */
#include "engine/motion/PromiseTools.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// An empty component, there to own waits and routines and to be destroyed.
struct Actor : Component {};

class PromiseTest : public EngineTest {
protected:
    // The promise is taken by value, so the routine keeps its own handle while it is suspended.
    Routine AwaitBoth(Promise promise) {
        co_await promise;
        notes += 'p';
        co_await Tween::Scale(actor.Object(), 2, 0.5f);
        notes += 't';
    }
    auto Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Actor& actor = World::Create("Actor").Add<Actor>();
    std::string notes;
};

TEST_F(PromiseTest, AChainWaitsForEachLinkAndResolvedLinksRunAtOnce) {
    const Promise first;
    const Promise inner;
    const Promise chain = first.Then(this, Note('a')).Then(this, [&] { return inner; }).Then(this, Note('b'));
    const Promise all = Promise::All({first, chain, Promise::All({})});
    // Runs a and then stops, because the next link returned the unresolved inner promise. The
    // second Resolve has no effect.
    first.Resolve();
    first.Resolve();
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(all.IsResolved());
    inner.Resolve();
    // With everything resolved and waits of zero, c is noted at once, without a frame in between.
    all.Duration(0, true).WaitFrames(actor, 0).WaitUntil(actor, [] { return true; }).Then(this, Note('c'));
    EXPECT_EQ(notes, "abc");
}

TEST_F(PromiseTest, WaitsCountFramesAndTheRightClock) {
    Time::SetScale(0);
    // With true the wait follows the scaled clock, which stands still here, so x never comes. The
    // wait with false ends after 30 frames, half a second.
    PromiseTools::Duration(0.1f, true).Then(this, Note('x'));
    PromiseTools::WaitFrames(actor, 2).Then(this, Note('f')).Duration(0.5f, false).Then(this, Note('d'));
    RunFrames(1);
    EXPECT_EQ(notes, "");
    RunFrames(1);
    EXPECT_EQ(notes, "f");
    RunFrames(30);
    EXPECT_EQ(notes, "fd");
}

TEST_F(PromiseTest, ARoutineAwaitsPromisesAndTweens) {
    const Promise grown = Tween::Scale(actor.Object(), 3, 0.5f).OnComplete(this, Note('c')).GetPromise();
    Promise::Resolved().ThenCoroutine(actor, [&] { return AwaitBoth(grown); }).Then(this, Note('e'));
    // The tween ends after about 30 frames, noting c and then p. The routine's own tween needs 30
    // more, so t and e come within the next 25.
    RunFrames(40);
    EXPECT_EQ(notes, "cp");
    RunFrames(25);
    EXPECT_EQ(notes, "cpte");

    // An empty tween gives a promise that stays unresolved and logs an error, which is collected
    // here.
    EXPECT_FALSE(Tween().GetPromise().IsResolved());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Tween is null"});
}

TEST_F(PromiseTest, NothingRunsForAnObjectDestroyedMidway) {
    const Promise late;
    late.Then(actor, Note('a')).Then(this, Note('b'));
    late.WaitFrame(actor).Then(this, Note('c'));
    PromiseTools::WaitUntil(actor, [&] { return late.IsResolved(); }).Then(this, Note('d'));
    actor.StartRoutine(AwaitBoth(late));
    actor.StartRoutine(AwaitBoth(Promise::Resolved()));
    RunFrames(5);
    actor.Object().Destroy();
    RunFrames(1);
    late.Resolve();
    RunFrames(60);
    // Only the routine given a resolved promise got as far as p, and its tween died with the
    // actor. Even b stays out, although the test owns it, because the link before it never ran.
    EXPECT_EQ(notes, "p");
}

TEST_F(PromiseTest, AHandlerMayFreeTheOwnersOfTheOthersAndItsOwn) {
    auto first = std::make_unique<Tracked>();
    auto second = std::make_unique<Tracked>();
    const Promise done;
    // Frees the owner of the next handler, so a is skipped.
    done.Then(*first, [&] { second.reset(); });
    done.Then(*second, Note('a'));
    // This handler frees its own owner. It did run, though, so the link after it, which belongs to
    // the test, still notes b.
    done.Then(*first, [&] { first.reset(); }).Then(this, Note('b'));
    done.Then(this, Note('c'));
    done.Resolve();
    RunFrames(1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(notes, "bc");
}

} // namespace
