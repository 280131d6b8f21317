/*
 * Builds the foil pack as a small tree of images. Add makes a rect of SIZE, puts the pouch in it,
 * and hangs the sheen and the emblem on the pouch. The crimps are added to the rect instead,
 * beside the pouch, as they are wider than it. Nothing is kept between calls, so each one makes a
 * new pack.
 */
#include "liveops/stickers/StickerPackArt.h"

#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::StickerPackArt {

using namespace engine;

namespace {

constexpr Color FOIL_TOP = Color::Hex(0xFF6FD8);
constexpr Color FOIL_BOTTOM = Color::Hex(0x8E3CF0);
constexpr Color CRIMP = Color::Hex(0xFFD54A);
constexpr Color CRIMP_EDGE = Color::Hex(0xD68A0C);
constexpr Color SHEEN = Color::Hex(0xFFFFFF, 0.28f);
constexpr float CRIMP_HEIGHT = 30;
constexpr int TEETH = 11;

Shape Pouch() {
    return {.radius = 18,
            .color = FOIL_TOP,
            .bottomColor = FOIL_BOTTOM,
            .outline = 5,
            .outlineColor = WHITE,
            .shadow = {Color::Hex(0x2A0A55, 0.45f), {0, -10}, 18}};
}

/// A band of zigzag teeth across one end: the heat-sealed crimp of the foil.
void AddCrimp(SceneObject& parent, std::string name, bool top) {
    // Eight units wider than the pouch, so the band stands out by 4 on each side.
    ui::Image& band = theme::AddImage(parent, std::move(name), Sprite::Rounded(8, CRIMP))
                          .Sized(SIZE.x + 8, CRIMP_HEIGHT)
                          .At(top ? ui::TOP : ui::BOTTOM);
    // The band's 258 units shared among 11 teeth, about 23.5 each.
    const float step = (SIZE.x + 8) / TEETH;
    for (int i = 0; i < TEETH; ++i) {
        // Half a step in from the band's end, measured from its middle: the first tooth is at
        // about -117, the sixth at 0 and the last at about 117, so the row is symmetric.
        const float x = (static_cast<float>(i) + 0.5f) * step - (SIZE.x + 8) / 2;
        ui::Image& tooth =
            theme::AddImage(band, fmt::format("tooth{}", i), Sprite::Icon(Figure::Triangle, CRIMP_EDGE))
                .Sized(step * 0.8f, 12)
                .At(top ? ui::TOP : ui::BOTTOM, {x, 0});
        // The bottom teeth take a half turn, which makes the two ends mirror each other.
        if (!top) {
            tooth.Object().SetLocalRotation(Quat(glm::radians(Vec3(0, 0, 180))));
        }
    }
}

void AddSheen(SceneObject& parent) {
    // A broad stripe and a narrow one. Each is 272 high and leans 24 degrees, so the broad one
    // spans about 76 to either side of its middle; placed at -40 it ends near -116, inside the
    // pouch's half width of 125.
    for (const auto& [x, width] : {std::pair{-40.0f, 46.0f}, std::pair{30.0f, 18.0f}}) {
        ui::Image& stripe =
            theme::AddImage(parent, "sheen", Sprite::Rounded(8, SHEEN)).Sized(width, SIZE.y * 0.8f).At(x, 0);
        stripe.Object().SetLocalRotation(Quat(glm::radians(Vec3(0, 0, -24))));
    }
}

void AddEmblem(SceneObject& parent) {
    ui::Image& disc = theme::AddImage(parent, "emblem",
                                      Sprite(Shape{.radius = FULLY_ROUND,
                                                   .color = WHITE,
                                                   .outline = 6,
                                                   .outlineColor = CRIMP,
                                                   .shadow = theme::SOFT_SHADOW}))
                          .Sized(124, 124)
                          .At(0, 26);
    // The star is a child of the disc and moves with it, while the sparkles and the label are
    // placed from the pouch's middle. The disc covers -36 to 88 in height, which leaves the label
    // at -72 clear of it.
    theme::AddIcon(disc, "icon", theme::Emoji("⭐"), 76);
    theme::AddIcon(parent, "sparkle1", theme::Glyph(Figure::Sparkle, WHITE, FOIL_BOTTOM), 34).At(-68, 96);
    theme::AddIcon(parent, "sparkle2", theme::Glyph(Figure::Sparkle, WHITE, FOIL_BOTTOM), 24).At(74, -20);
    theme::AddWorldText(parent, "label", Tr("TXT_STICKERS_PACK"), 30).Wide(SIZE.x - 24).At(0, -72);
}

} // namespace

ui::Rect& Add(SceneObject& parent, std::string name) {
    ui::Rect& pack = theme::AddRect(parent, std::move(name)).Sized(SIZE.x, SIZE.y);
    ui::Image& pouch = theme::AddImage(pack, "pouch", Sprite(Pouch())).Sized(SIZE.x, SIZE.y);
    AddSheen(pouch);
    AddEmblem(pouch);
    AddCrimp(pack, "top", true);
    AddCrimp(pack, "bottom", false);
    return pack;
}

} // namespace game::StickerPackArt
