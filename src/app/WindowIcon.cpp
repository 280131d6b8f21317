/*
 * Paints the window's icon in code, so that no image file is needed. PaintWindowIcon walks the
 * pixels row by row, PixelAt averages a few samples in each, and ColorAt picks the frontmost shape
 * that covers the sample.
 */
#include "app/WindowIcon.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>

namespace game {

using namespace engine;

namespace {

/// In pixels, with y down.
struct Blob {
    Vec2 center;
    Vec2 halfSize;
    /// 2 is an ellipse; the higher, the nearer a rectangle.
    float squareness;
    float degrees;
    std::uint32_t color;
    /// Hidden below the pit's near edge.
    bool sinking = false;

    // Turns the point into the blob's own axes and measures it in half sizes. At 0.8 of both, a
    // squareness of 2 gives 0.64 + 0.64 = 1.28, outside; 12 gives about 0.07 + 0.07, inside.
    bool Covers(Vec2 point) const {
        const Vec2 d = point - center;
        const float c = std::cos(glm::radians(degrees));
        const float s = std::sin(glm::radians(degrees));
        const Vec2 share = glm::abs(Vec2(c * d.x + s * d.y, c * d.y - s * d.x)) / halfSize;
        return share.x <= 1 && share.y <= 1 &&
               std::pow(share.x, squareness) + std::pow(share.y, squareness) <= 1;
    }
};

constexpr Blob PIT{{64, 80}, {42, 26}, 2, 0, 0x1A1438};

/// From the back to the front.
constexpr std::array<Blob, 9> BLOBS{{
    {{64, 64}, {62, 62}, 5, 0, 0x7FD653},
    {{64, 85}, {54, 36}, 2, 0, 0x1668C7},
    {{64, 80}, {54, 36}, 2, 0, 0x3FA9FF},
    PIT,
    {{82, 41}, {27, 27}, 1, 20, 0xF4434F, true},
    {{71, 71}, {21, 26}, 12, 20, 0xFFF0CF, true},
    {{79, 46}, {29, 4}, 12, 20, 0xBA2239, true},
    {{73, 65}, {8, 7}, 8, 20, 0x4C78B5, true},
    {{66, 87}, {6, 9}, 8, 20, 0xC4854D, true},
}};

/// Along each side of a pixel.
constexpr int SAMPLES = 2;

Color ColorAt(Vec2 point) {
    // In the half below the pit's center, whatever lies outside the pit is ground in front of it,
    // so sinking shapes are skipped there.
    const bool behindTheRim = point.y > PIT.center.y && !PIT.Covers(point);
    const auto front = std::find_if(BLOBS.rbegin(), BLOBS.rend(), [&](const Blob& blob) {
        return !(blob.sinking && behindTheRim) && blob.Covers(point);
    });
    // The transparent outside keeps the lawn's color, so averaging at the lawn's edge changes only
    // the alpha: a half-covered pixel is plain lawn green at alpha 0.5, with no dark fringe.
    return front == BLOBS.rend() ? Color::Hex(BLOBS.front().color, 0) : Color::Hex(front->color);
}

Color PixelAt(int x, int y) {
    Color sum = CLEAR;
    // With two samples a side, they lie at 0.25 and 0.75 of the pixel.
    for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
        sum =
            sum + ColorAt(Vec2(x, y) + (Vec2(i % SAMPLES, i / SAMPLES) + 0.5f) / static_cast<float>(SAMPLES));
    }
    return sum * (1.0f / (SAMPLES * SAMPLES));
}

} // namespace

std::vector<std::uint8_t> PaintWindowIcon() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < WINDOW_ICON_SIZE * WINDOW_ICON_SIZE; ++i) {
        const Color color = PixelAt(i % WINDOW_ICON_SIZE, i / WINDOW_ICON_SIZE);
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            pixels.push_back(static_cast<std::uint8_t>(RoundToInt(channel * 255)));
        }
    }
    return pixels;
}

} // namespace game
