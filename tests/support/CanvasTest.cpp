/*
 * Plays a finger on a canvas by feeding the engine's pointer input, with a frame after each press,
 * move and release so that widgets can react before the next one.
 */
#include "support/CanvasTest.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Inspection.h"

using namespace engine;

CanvasTest::CanvasTest() {
    Screen::Get().SetSurfaceSize({540, 960});
    canvas = World::Create("canvas").Add<ui::Canvas>();
}

void CanvasTest::Press(Vec2 position) {
    Input::Get().PressPointer(position);
    RunFrames();
}

void CanvasTest::MoveTo(Vec2 position) {
    Input::Get().MovePointer(position);
    RunFrames();
}

void CanvasTest::Release() {
    Input::Get().ReleasePointer();
    RunFrames();
}

void CanvasTest::TapAt(Vec2 position) {
    Press(position);
    Release();
}

void CanvasTest::Tap(std::string_view name) {
    const auto widget = ui::FindWidget(name);
    ASSERT_TRUE(widget && widget->tappable) << name;
    TapAt(*widget->tapPoint);
}

// With 5 frames the hand stops at 1/5, 2/5 and so on, the last stop being the target itself; press
// and release make it 7 frames in all.
void CanvasTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    Release();
}
