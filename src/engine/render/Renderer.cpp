#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/State.h"
#include "engine/render/pass/Stage.h"

#include <deque>
#include <malloc.h>

namespace engine {
namespace {

/// A software renderer takes and frees megabytes for every draw. Left alone, the C library hands them back to
/// the system each time, which makes some views three times slower.
void KeepFreedMemory() {
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TOP_PAD, 16 * MEGABYTE);
}

} // namespace

struct Renderer::Equipment {
    Stage stage;
    /// One for each camera, in the order they draw.
    std::deque<gl::Framebuffer> framebuffers;
};

Renderer::Renderer() : _equipment(std::make_unique<Equipment>()) {
    // The last application's window may be gone, and what was made for it with it.
    gl::ForgetContext();
    KeepFreedMemory();
}

Renderer::~Renderer() = default;

void Renderer::Finish() {
    glFinish();
}

Texture Renderer::Capture() {
    const IVec2 size = Screen::Size();
    const std::size_t stride = size.x * 4;
    std::vector<std::uint8_t> pixels(stride * size.y);
    Stage::BindScreen();
    glReadPixels(Screen::Origin().x, Screen::Origin().y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255;
    }
    Texture picture(size, PixelFormat::Rgba);
    for (int row = 0; row < size.y; ++row) {
        picture.Write({0, size.y - 1 - row}, {size.x, 1}, std::span(pixels).subspan(row * stride, stride));
    }
    return picture;
}

std::error_code Renderer::SaveScreenshot(const std::filesystem::path& file) {
    return WritePng(Capture(), file);
}

void Renderer::Draw() {
    gl::DeleteReleased();
    gl::TakeTally();
    Stage::BindScreen();
    gl::UseBlendedState(false);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCameras();

    Stage::BindScreen();
    gl::UseBlendedState(false);
    Overlay.Fire();
    const gl::Tally tally = gl::TakeTally();
    _statistics = {tally.draws, tally.triangles};
}

void Renderer::DrawCameras() {
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    _equipment->framebuffers.resize(std::max(cameras.size(), _equipment->framebuffers.size()));
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        _equipment->stage.Draw(Shot::Through(*cameras[i]), _equipment->framebuffers[i],
                               Quality::Current().samples, cameras[i]->target);
    }
}

} // namespace engine
