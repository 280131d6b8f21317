/*
 * Checks when the inactivity screen appears, what restarts its six-second count and what holds it
 * off. The fixture switches the screen on before the app starts, and the waits fall just short of
 * the limit or just past it.
 */
#include "play/PlayTest.h"

#include "home/inactivity/InactivityScreenController.h"

namespace game {
namespace {

class InactivityScreenTest : public PlayTest {
protected:
    static constexpr const char* OVERLAY = "InactivityScreenController/inactivity/root/column/question";

    InactivityScreenTest() { Configure(R"({"InactivityScreenConfig": {"IsEnabled": true}})"); }

    void ComeHome() { Play("until Home\nwait 0.1"); }
};

TEST_F(InactivityScreenTest, SixIdleSecondsShowItAndOnlyItsButtonClosesIt) {
    ComeHome();
    // With the 0.1 s spent in ComeHome this makes 5.9 s, and the next wait takes it to 6.2 s.
    Play("wait 5.8");
    EXPECT_FALSE(IsShown(OVERLAY));
    Play("wait 0.3");
    ASSERT_TRUE(IsShown(OVERLAY));

    Play("key space\nmove 10 10\nwait 1");
    EXPECT_TRUE(IsShown(OVERLAY)) << "input alone does not close it";
    Play("tap close\nwait 0.5");
    EXPECT_FALSE(IsShown(OVERLAY));
    // 5.5 s have passed since the tap, and the last wait makes it 6.5 s.
    Play("wait 5");
    EXPECT_FALSE(IsShown(OVERLAY)) << "the tap restarted the count";
    Play("wait 1");
    EXPECT_TRUE(IsShown(OVERLAY));
}

TEST_F(InactivityScreenTest, MouseTouchAndKeysEachRestartTheCount) {
    ComeHome();
    // Each comes 4.5 s after the last, so that the 6 s are never reached while each counts.
    for (const char* input : {"move 200 300", "press 270 200\nrelease", "key escape\nwait 0.2\nkey escape"}) {
        Play("wait 4.5");
        Play(input);
        EXPECT_FALSE(IsShown(OVERLAY)) << input;
    }
    Play("wait 6.1");
    EXPECT_TRUE(IsShown(OVERLAY));
}

TEST_F(InactivityScreenTest, AKeyHoldsItOffUntilItsLastRegistrationGoes) {
    ComeHome();
    InactivityScreenController& controller = *InactivityScreenController::Instance();
    // The address is what identifies the holder; the value plays no part.
    const int key = 0;
    controller.RegisterForceDoNotShow(&key);
    controller.RegisterForceDoNotShow(&key);
    Play("wait 10");
    EXPECT_FALSE(IsShown(OVERLAY));
    controller.UnregisterForceDoNotShow(&key);
    Play("wait 6.1");
    EXPECT_TRUE(IsShown(OVERLAY)) << "registered twice, it is held once";
}

TEST_F(InactivityScreenTest, SwitchedOffItIsGoneForTheRun) {
    // Replaces the fixture's setting, and has to come before the app starts in ComeHome.
    Configure(R"({"InactivityScreenConfig": {"IsEnabled": false}})");
    ComeHome();
    Play("wait 20");
    EXPECT_FALSE(IsShown(OVERLAY));
    // The controller itself is absent, not merely hidden, so callers have to allow for null.
    EXPECT_EQ(InactivityScreenController::Instance(), nullptr);
}

} // namespace
} // namespace game
