/*
 * Checks how a raised badge reaches its subscribers, which are kept by badge name and owner. The
 * callbacks append to one string, so its text shows who was called, in what order and how often.
 */
#include "foundation/notifications/NotificationListener.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using NotificationListenerTest = EngineTest;

// An owner with nothing but a lifetime, which is what ties a subscription to it.
struct Listener : engine::Tracked {};

TEST_F(NotificationListenerTest, EachSubscriptionHearsInOrderAndUnsubscribingDropsTheLastOnly) {
    Listener first, second;
    std::string heard;
    NotificationListener::Subscribe(badge::NEW_WORLD, first, [&](bool v) { heard += v ? "a" : "A"; });
    NotificationListener::Subscribe(badge::NEW_WORLD, second, [&](bool) { heard += "b"; });
    NotificationListener::Subscribe(badge::NEW_WORLD, first, [&](bool) { heard += "c"; });
    NotificationListener::Raise(badge::NEW_WORLD, true);
    EXPECT_EQ(heard, "abc");

    heard.clear();
    // The owner has two subscriptions and loses the later one, "c". The capital A then shows that
    // false was passed on.
    NotificationListener::Unsubscribe(badge::NEW_WORLD, first);
    NotificationListener::Raise(badge::NEW_WORLD, false);
    EXPECT_EQ(heard, "Ab");
    EXPECT_EQ(NotificationListener::CountOf(badge::NEW_WORLD), 2);
}

TEST_F(NotificationListenerTest, ARaiseWithoutListenersIsLostAndAGoneOwnerHearsNothing) {
    std::string heard;
    // Nobody listens yet, and the raise is not kept for later: otherwise "stays" would be heard
    // twice below.
    NotificationListener::Raise(badge::CROWNS_CHANGED, true);
    {
        // Goes out of scope without unsubscribing, so the later raise must not reach its callback.
        Listener gone;
        NotificationListener::Subscribe(badge::CROWNS_CHANGED, gone, [&](bool) { heard += "gone"; });
    }
    Listener stays;
    NotificationListener::Subscribe(badge::CROWNS_CHANGED, stays, [&](bool) { heard += "stays"; });
    NotificationListener::Raise(badge::CROWNS_CHANGED, true);
    EXPECT_EQ(heard, "stays");

    // Unsubscribed, it hears nothing, and a stray unsubscribe is harmless.
    NotificationListener::Unsubscribe(badge::CROWNS_CHANGED, stays);
    NotificationListener::Unsubscribe(badge::CROWNS_CHANGED, stays);
    NotificationListener::Unsubscribe("no such badge", stays);
    NotificationListener::Raise(badge::CROWNS_CHANGED, true);
    EXPECT_EQ(heard, "stays");
}

TEST_F(NotificationListenerTest, AListenerMayLeaveOrJoinWhileItIsCalled) {
    Listener a, b;
    std::string heard;
    // Changes the list while the raise is going through it. The second listener is removed before
    // its turn and must not be called, and the one that joins waits for a later raise, so "a" is
    // all that is heard.
    NotificationListener::Subscribe(badge::XP_CHANGED, a, [&](bool) {
        heard += "a";
        NotificationListener::Unsubscribe(badge::XP_CHANGED, b);
        NotificationListener::Subscribe(badge::XP_CHANGED, a, [&](bool) { heard += "late"; });
    });
    NotificationListener::Subscribe(badge::XP_CHANGED, b, [&](bool) { heard += "b"; });
    NotificationListener::Raise(badge::XP_CHANGED, true);
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace game
