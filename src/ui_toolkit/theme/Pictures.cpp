/*
 * Supplies the sprites of the theme and stacks them into image widgets. AddImage makes the bare
 * widget, AddIcon gives it a square size, and the sunburst, seal and reward are built from icons.
 * Children added later stand in front, so the order of the Add calls is the order of the layers.
 */
#include "ui_toolkit/theme/Pictures.h"

#include "engine/motion/Tween.h"
#include "engine/text/Markup.h"

namespace game::theme {

using namespace engine;

Sprite Glyph(Figure figure, Color color, Color ink) {
    return Shape{.figure = figure, .color = color, .outline = 2.5f, .outlineColor = ink};
}

Sprite CoinIcon() {
    return Emoji("🪙");
}

Sprite GemIcon() {
    return Emoji("💎");
}

Sprite TicketIcon() {
    return Emoji("🎟️");
}

Sprite StarIcon() {
    return Emoji("⭐");
}

Sprite CrownIcon() {
    return Emoji("👑");
}

Sprite KeyIcon() {
    return Emoji("🔑");
}

Sprite VideoIcon() {
    return Glyph(Figure::Video);
}

void RegisterInlineSprites() {
    // Coins, gems and tickets are entered twice, by number and by name, because text may use
    // either form; the rest have a name only.
    const std::pair<const char*, Sprite> sprites[] = {
        {"0", CoinIcon()},   {"1", GemIcon()},         {"2", TicketIcon()},  {"Coin", CoinIcon()},
        {"Gems", GemIcon()}, {"Ticket", TicketIcon()}, {"Star", StarIcon()}, {"Crown", CrownIcon()},
        {"Key", KeyIcon()},  {"Video", VideoIcon()},
    };
    for (const auto& [name, sprite] : sprites) {
        InlineSprites::Register(name, sprite);
    }
}

ui::Image& AddImage(SceneObject& parent, std::string name, Sprite sprite) {
    return parent.AddChild<ui::Image>(std::move(name), std::move(sprite));
}

ui::Image& AddIcon(SceneObject& parent, std::string name, Sprite sprite, float size) {
    return AddImage(parent, std::move(name), std::move(sprite)).KeepingAspect().Sized(size);
}

ui::Image& AddSunburst(SceneObject& parent, std::string name, float size, Color color) {
    constexpr float SECONDS_A_TURN = 24;
    ui::Image& rays = AddIcon(parent, std::move(name), Sprite::Icon(Figure::Sunburst), size).Tinted(color);
    // Relative turns it by -360 from wherever it stands, and linear easing hides the seam between
    // turns: a steady 360 / 24 = 15 degrees a second. Unscaled keeps it turning while game time is
    // stopped.
    Tween::LocalRotate(rays, {0, 0, -360}, SECONDS_A_TURN)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(FOREVER)
        .Unscaled();
    return rays;
}

ui::Image& AddSeal(SceneObject& parent, std::string name, float size) {
    Shape seal = Raised(GOLD, FULLY_ROUND, 0);
    seal.outline = 4;
    seal.outlineColor = WHITE;
    ui::Image& image = AddIcon(parent, std::move(name), seal, size);
    // A child of the seal, so it moves along with it. A seal of 48 gets a check of 28.
    AddIcon(image, "check", Glyph(Figure::Check, WHITE, GOLD.ink), size * 7 / 12);
    return image;
}

ui::Image& AddReward(SceneObject& parent, std::string name, Sprite sprite, float size) {
    // Only this rectangle has the size that a layout sees. At 184 the rays are 266.8 across and
    // reach 41.4 beyond it on each side, while the icon is about 125.
    ui::Rect& whole = parent.AddChild<ui::Rect>(std::move(name)).Sized(size);
    AddSunburst(whole, "rays", size * 1.45f);
    const Shape glow{.radius = FULLY_ROUND, .color = GOLD.light.WithAlpha(0.6f), .softness = size * 0.45f};
    AddIcon(whole, "glow", glow, size * 0.7f);
    return AddIcon(whole, "icon", std::move(sprite), size * 0.68f);
}

} // namespace game::theme
