#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "ui_toolkit/theme/Containers.h"

/// A canvas on which a unit is a pixel, and a finger.
class KitTest : public EngineTest {
protected:
    static constexpr engine::Vec2 MIDDLE{270, 480};

    engine::ui::Image& AddBox(float width = 100, float height = 100) {
        return canvas.AddChild<engine::ui::Image>("box", engine::Sprite::Solid()).Sized(width, height);
    }

    /// From the middle of the screen; a tap when `travel` is zero.
    void Swipe(engine::Vec2 travel) {
        engine::Input::Get().PressPointer(MIDDLE);
        RunFrames();
        engine::Input::Get().MovePointer(MIDDLE + travel);
        RunFrames();
        engine::Input::Get().ReleasePointer();
        RunFrames();
    }

    engine::SceneObject& canvas = game::theme::AddCanvas(engine::World::MainScene().Root(), "canvas");
    std::string notes;
};
