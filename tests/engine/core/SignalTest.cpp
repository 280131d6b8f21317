/*
 * Checks weak references and signals while owners, listeners and even the signal itself disappear
 * during a call.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ref, IsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = *first;
    EXPECT_EQ(ref.Get(), first.get());

    first.reset();
    // This object may take over the slot just freed. The reference must not mistake it for the
    // first.
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
}

TEST(Signal, SurvivesListenersThatChangeItAndFireItAgain) {
    Signal<int> signal;
    Tracked a, b, c, late;
    std::string calls;
    signal.Connect(a, [&](int depth) {
        calls += 'a';
        if (depth == 0) {
            signal.Disconnect(b);
            signal.Connect(late, [&](int) { calls += 'l'; });
            signal.Fire(1);
        }
    });
    signal.Connect(b, [&](int) { calls += 'b'; });
    signal.Connect(c, [&](int) { calls += 'c'; });

    signal.Fire(0);
    // The outer call notes a, then the inner one runs a, c and l, and the outer one ends with c.
    // The disconnected b is skipped by both, and the late listener is heard only in the call that
    // began after it joined.
    EXPECT_EQ(calls, "aaclc");
}

TEST(Signal, SkipsListenersWhoseOwnerOrSignalDiesMidCall) {
    auto signal = std::make_unique<Signal<>>();
    auto victim = std::make_unique<Tracked>();
    Tracked owner;
    std::string calls;
    signal->Connect(owner, [&] { victim.reset(); });
    signal->Connect(*victim, [&] { calls += "victim "; });
    signal->Connect(owner, [&] {
        // The handler goes on after destroying the signal that holds it, so its captures must
        // still be usable on the next line.
        signal.reset();
        calls += "destroyer";
    });
    signal->Connect(owner, [&] { calls += " after"; });

    signal->Fire();
    EXPECT_EQ(calls, "destroyer");
}

} // namespace
} // namespace engine
