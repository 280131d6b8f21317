#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

namespace engine {

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames. Until Draw is first called it needs no GL.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Raised after the cameras have drawn, with the screen bound, the viewport on the game's part of it, and
    /// GL as gl::UseBlendedState leaves it.
    Signal<> Overlay;

    /// Of the last frame drawn, overlay included.
    static DrawStatistics Statistics() { return Get()._statistics; }
    /// Waits until GL has really drawn everything, for timing.
    static void Finish();
    /// The frame just drawn, without the letterbox. Call it before the window presents.
    static Texture Capture();
    /// Writes Capture as a PNG.
    [[nodiscard]] static std::error_code SaveScreenshot(const std::filesystem::path& file);

    /// For the application.
    void Draw();

private:
    struct Equipment;

    void DrawCameras();

    std::unique_ptr<Equipment> _equipment;
    DrawStatistics _statistics;
};

} // namespace engine
