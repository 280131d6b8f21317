// Stands in for the authored stickers until their pictures land: plain discs, one hue a sticker.
#include "liveops/stickers/StickerContent.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

namespace game::StickerContent {

using namespace engine;

namespace {

constexpr int COLLECTIONS = 9;
constexpr int STICKERS = 9;
// Collections 0 to 2 start open and 3 to 8 locked.
constexpr int UNLOCKED = 3;
constexpr int PICTURE = 128;
const std::array<std::string_view, COLLECTIONS> IDS{"people", "animals", "vehicles", "food", "sea",
                                                    "space",  "pirates", "winter",   "toys"};

// Takes the hue as a fraction of a full turn. The channels are cosines about a third of a turn
// apart, moved from -1..1 into 0..1: h = 0 gives red 1 with green and blue near 0.26, and h = 1
// comes back to the same colour.
Color Hue(float h) {
    const float r = 0.5f + 0.5f * std::cos(6.2832f * (h + 0.0f));
    const float g = 0.5f + 0.5f * std::cos(6.2832f * (h + 0.33f));
    const float b = 0.5f + 0.5f * std::cos(6.2832f * (h + 0.67f));
    return {r, g, b, 1};
}

Texture Disc(Color color) {
    Texture texture({PICTURE, PICTURE}, PixelFormat::Rgba);
    std::vector<std::uint8_t> pixels(PICTURE * PICTURE * 4);
    for (int y = 0; y < PICTURE; ++y) {
        for (int x = 0; x < PICTURE; ++x) {
            // Distance from the disc's middle to the pixel's centre, in radii: 0 in the middle, 1
            // on the rim and above 1 in the corners.
            const float d =
                std::hypot(x + 0.5f - PICTURE / 2.0f, y + 0.5f - PICTURE / 2.0f) / (PICTURE / 2.0f);
            // With a radius of 64 pixels, (1 - d) * 64 is the distance to the rim in pixels. The
            // clamp makes everything deeper than one pixel opaque, fades the last pixel and clears
            // the corners.
            const float alpha = std::clamp((1 - d) * PICTURE / 2.0f, 0.0f, 1.0f);
            // The white edge starts at 0.86 * 64, about 55 pixels out, and so is some 9 pixels
            // wide.
            const Color c = d > 0.86f ? WHITE : color;
            std::uint8_t* p = &pixels[(y * PICTURE + x) * 4];
            // The colour is multiplied by alpha before it is stored: white at alpha 0.5 becomes
            // 127 in all four bytes.
            p[0] = static_cast<std::uint8_t>(c.r * alpha * 255);
            p[1] = static_cast<std::uint8_t>(c.g * alpha * 255);
            p[2] = static_cast<std::uint8_t>(c.b * alpha * 255);
            p[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    texture.Write({0, 0}, {PICTURE, PICTURE}, pixels);
    return texture;
}

} // namespace

StickerCollectionsData Defaults() {
    StickerCollectionsData data;
    for (int c = 0; c < COLLECTIONS; ++c) {
        StickerCollectionData collection{
            .collectionId = std::string(IDS[c]), .locked = c >= UNLOCKED, .index = c};
        for (int s = 0; s < STICKERS; ++s) {
            // The ids repeat from one collection to the next, so a sticker is named by both ids
            // together. Rarity runs 0, 1, 2, 3 and starts over, which gives the ninth sticker 0.
            collection.entries.push_back({.stickerId = fmt::format("s{}", s + 1),
                                          .stickerName = fmt::format("Sticker {}", s + 1),
                                          .rarity = s % 4});
        }
        data.entries.push_back(std::move(collection));
    }
    return data;
}

const std::vector<StickerCollectionGraphic>& Graphics() {
    // Built on the first call and kept, so the returned reference stays valid and the discs are
    // drawn once.
    static const std::vector<StickerCollectionGraphic> graphics = [] {
        std::vector<StickerCollectionGraphic> all;
        for (int c = 0; c < COLLECTIONS; ++c) {
            // Steps of a ninth of a turn: the last collection gets 8/9, short of the full turn
            // that would repeat the first one's colour.
            const Color color = Hue(static_cast<float>(c) / COLLECTIONS);
            all.push_back(
                {std::string(IDS[c]), std::string(IDS[c]), color, color, color * 0.8f, Disc(color), {}});
        }
        return all;
    }();
    return graphics;
}

Texture Sticker(std::string_view collectionId, std::string_view stickerId) {
    static std::map<std::string, Texture, std::less<>> made;
    const std::string name = fmt::format("{}_{}", collectionId, stickerId);
    // Any pair of ids gets a disc, known or not; asking again returns the one already made.
    if (const auto found = made.find(name); found != made.end()) {
        return found->second;
    }
    // The remainder gives a hue from 0 to 0.999. It is the same for a name throughout a run, but
    // std::hash does not promise the same value in another run, and two names may share a hue.
    const auto h = static_cast<float>(std::hash<std::string>{}(name) % 1000) / 1000.0f;
    return made[name] = Disc(Hue(h));
}

} // namespace game::StickerContent
