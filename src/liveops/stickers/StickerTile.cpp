#include "liveops/stickers/StickerTile.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

using namespace engine;

namespace {

/// How pale the ground and the pattern are, from the colour (0) to white (1).
constexpr float GROUND_PALENESS = 0.82f;
constexpr float PATTERN_PALENESS = 0.68f;

/// How much of a pixel, its centre at `p` in 0..1 of the tile, the pattern covers.
using Coverage = float (*)(Vec2 p);

/// Two dots a tile, set diagonally, with a pixel of soft edge.
float Dots(Vec2 p) {
    constexpr float RADIUS = 0.13f;
    const float nearest = std::min(glm::distance(p, Vec2(0.25f)), glm::distance(p, Vec2(0.75f)));
    return Clamp01((RADIUS - nearest) * StickerTile::PIXELS + 0.5f);
}

float Checks(Vec2 p) {
    return (p.x < 0.5f) == (p.y < 0.5f) ? 1.0f : 0.0f;
}

/// Two diagonal bands a tile, so that they run on across its sides.
float Stripes(Vec2 p) {
    const float along = p.x + p.y;
    const float band = along * 2 - std::floor(along * 2);
    return band < 0.5f ? 1.0f : 0.0f;
}

struct Pattern {
    std::string_view name;
    Coverage coverage;
};

constexpr Pattern PATTERNS[] = {{"dots", Dots}, {"checks", Checks}, {"stripes", Stripes}};

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

} // namespace

Texture StickerTile::Make(std::string_view pattern, Color color) {
    const auto* found = std::ranges::find(PATTERNS, pattern, &Pattern::name);
    if (found == std::end(PATTERNS)) {
        return {};
    }
    const Color ground = Lerp(color, WHITE, GROUND_PALENESS);
    const Color ink = Lerp(color, WHITE, PATTERN_PALENESS);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(PIXELS * PIXELS * 4);
    for (int y = 0; y < PIXELS; ++y) {
        for (int x = 0; x < PIXELS; ++x) {
            const Color shade = Lerp(ground, ink, found->coverage((Vec2(x, y) + 0.5f) / float(PIXELS)));
            pixels.insert(pixels.end(), {Byte(shade.r), Byte(shade.g), Byte(shade.b), 255});
        }
    }
    Texture tile({PIXELS, PIXELS}, PixelFormat::Rgba);
    tile.Write({0, 0}, {PIXELS, PIXELS}, pixels);
    return tile;
}

} // namespace game
