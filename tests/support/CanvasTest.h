#pragma once

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

/// An engine with a 540 x 960 screen, a canvas of one unit a pixel, and a hand. Positions are in pixels from
/// the bottom left; each move of the hand takes a frame.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release();
    void TapAt(engine::Vec2 position);
    /// Fails the test unless a tap would reach that widget.
    void Tap(std::string_view name);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 5);

    engine::Ref<engine::ui::Canvas> canvas;
};
