/*
 * Runs a small state machine with three clips that drive one number, and notes each event as it
 * comes. The constructor binds the number and adds the states before the transitions that name
 * them. The tests then switch states through a trigger, an integer or Play, and compare the height
 * and the notes after a number of frames.
 */
#include "engine/motion/Animator.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator.Bind("height", [this](float value) { height = value; });
        animator.AddState("Rest", {.tracks = {{"height", {{0, 0}}}}});
        // The events are listed out of order on purpose: "off" at 0 still has to come before "top"
        // at 1.
        animator.AddState("Rise", {.seconds = 1,
                                   .tracks = {{"height", Curve::Linear({{0, 0}, {1, 10}})}},
                                   .events = {{1, "top"}, {0, "off"}}});
        animator.AddState(
            "Hover",
            {.seconds = 0.5f, .loop = true, .tracks = {{"height", {{0, 8}}}}, .events = {{0.25f, "flap"}}},
            "air");
        animator.AddTransition({.to = "Rise", .parameter = "jump"});
        animator.AddTransition({.from = "Rise", .to = "Rest", .atEnd = true});
        animator.AddTransition(
            {.from = "Rest", .to = "Hover", .parameter = "mode", .equals = 2, .fadeSeconds = 1});
        animator.EventRaised.Connect(this, [this](const std::string& name) { notes += name + ' '; });
    }

    Animator& animator = World::Create("Bird").Add<Animator>();
    // No clip produces -1, so a track that never reaches the binding shows up.
    float height = -1;
    std::string notes;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsEvents) {
    animator.OnEnter("Rest", this, [this] { notes += "rest "; });
    animator.SetTrigger("jump");
    RunFrames(30);
    // 30 frames are half a second, half way up the one-second climb from 0 to 10.
    EXPECT_NEAR(height, 5, 1e-3);
    RunFrames(120);
    EXPECT_EQ(height, 0);
    // The first "rest" is for the starting state, the last for the return once the clip has ended.
    EXPECT_EQ(notes, "rest off top rest ");
}

TEST_F(AnimatorTest, CrossFadesIntoALoopThatRepeatsItsEvents) {
    animator.SetInteger("mode", 2);
    RunFrames(30);
    // Half way through the one-second fade from 0 to 8. Until the fade ends, Hover counts as being
    // entered and not as playing.
    EXPECT_NEAR(height, 4, 1e-3);
    EXPECT_TRUE(animator.IsTransitioningToAnimationTag("air"));
    EXPECT_FALSE(animator.IsPlayingAnimation("Hover"));
    RunFrames(60);
    EXPECT_TRUE(animator.IsPlayingAnimation("Hover"));
    // After 1.5 seconds the half-second loop has passed 0.25 three times. The first two fell
    // within the fade, so events are raised there too.
    EXPECT_EQ(notes, "flap flap flap ");
}

TEST_F(AnimatorTest, DisablingFreezesItAndSwitchingOffResetsIt) {
    animator.Play("Rise", 0.5f);
    animator.SetEnabled(false);
    RunFrames(60);
    animator.SetEnabled(true);
    // The 60 frames spent disabled add nothing: 6 more frames from 0.5 lead to 0.6, a height of 6.
    RunFrames(6);
    EXPECT_NEAR(height, 6, 1e-3);

    // The handler switches off the animator's own object while its event is being raised.
    animator.OnEvent("top", this, [this] { animator.Object().SetActive(false); });
    RunFrames(60);
    animator.Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

} // namespace
