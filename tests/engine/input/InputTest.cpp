/*
 * Feeds raw presses, moves, keys and text into Input and checks what the game sees frame by frame.
 * What arrives between two frames is queued and spread over the following frames where one frame
 * could not show it all. That is why the tests run several frames after a single burst of input.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    /// The pointer's phase in each of the next frames, as a letter; a dot where there is no touch.
    std::string Phases(int frames) {
        std::string letters;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // Looks at the first touch only. The letters have to stay in the order of the phase's
            // values.
            letters += Input::Touches().empty() ? '.' : "BMSEC"[static_cast<int>(Input::Touches()[0].phase)];
        }
        return letters;
    }

    Input& input = Input::Get();
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        input.PressPointer({10, 20});
        input.ReleasePointer();
    }
    // Two taps made before the first frame take four frames, one for each press and release.
    EXPECT_EQ(Phases(5), "BEBE.");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST_F(InputTest, ADragBeginsWhereItWasPressedAndSumsItsMoves) {
    input.PressPointer({10, 10});
    input.MovePointer({15, 10});
    input.MovePointer({30, 5});
    // The moves came before this frame but wait for the next, so the touch begins at the point of
    // the press. They then arrive as one step from (10, 10) to (30, 5).
    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, -5));
    EXPECT_EQ(Phases(2), "SS");
}

TEST_F(InputTest, LosingTheFocusCancelsTouchesAndLetsGoOfKeys) {
    input.PressPointer({1, 1});
    input.PressKey(Key::D);
    Application::Get().SetFocus(false);
    // The press is still shown once before it is cancelled, and a cancelled touch does not count
    // as a release.
    EXPECT_EQ(Phases(2), "BC");
    EXPECT_FALSE(Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsAnythingHeld());
}

TEST_F(InputTest, APressWhoseReleaseWasLostGivesWayToTheNext) {
    input.PressPointer({1, 1});
    input.PressPointer({2, 2});
    // The second press first cancels the touch left hanging, so a touch does not begin twice
    // without an end.
    EXPECT_EQ(Phases(4), "BCBS");
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouch(false);
    input.PressPointer({1, 1}, 1);
    input.PressPointer({2, 2}, 2);
    input.MovePointer({3, 3}, 2);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

    // Finger 2 stays ignored after the switch, since its press came too early. The two touches are
    // fingers 1 and 3.
    Input::SetMultiTouch(true);
    input.PressPointer({4, 4}, 3);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 2);
}

// The second Backspace comes without a release in between and still counts as a press of its own.
// Six frames leave room for all five inputs.
TEST_F(InputTest, TypingAndErasingKeepTheirOrder) {
    input.Type("a");
    input.Type("b");
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Backspace);
    input.Type("c");
    input.ReleaseKey(Key::Backspace);
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        seen += Input::TypedText() + (Input::WasKeyPressed(Key::Backspace) ? "<" : "");
    }
    EXPECT_EQ(seen, "ab<<c");
}

TEST_F(InputTest, KeysOverrideTheJoystickAndAreNoFasterDiagonally) {
    Input::SetJoystick({-0.5f, 0.25f});
    EXPECT_EQ(Input::Axis("Horizontal"), -0.5f);
    // The direction is cut to length 1 and replaces the joystick completely, so its x of -0.5 is
    // gone as well.
    input.Steer({0, -3});
    EXPECT_EQ(Input::Axes(), Vec2(0, -1));
    input.PressKey(*ParseKey("w"));
    input.PressKey(*ParseKey("right"));
    RunFrames();
    // Two keys at once give 1 / √2 on each axis, a direction of length 1.
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.7071f, 1e-4f);
    EXPECT_NEAR(Input::Axis("Vertical"), 0.7071f, 1e-4f);
}

} // namespace
