#include "liveops/special_mode/SpecialModePreview.h"

#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <span>

namespace game {

using namespace engine;

namespace {

/// A hole on the picture: where, how wide (canvas units, from the picture's middle) and its rim's colour.
struct PictureHole {
    Vec2 at;
    float size;
    std::uint32_t rim;
};

/// The battle royale: a crowd of rivals around the prize.
constexpr PictureHole CROWD[] = {
    {{-138, 52}, 44, 0xF4434F}, {{-112, -54}, 56, 0xFFAE17}, {{-52, 74}, 28, 0x3FC52B},
    {{112, 60}, 52, 0x2497F5},  {{140, -42}, 40, 0x9552F0},  {{58, -74}, 30, 0xFF7DBA},
};
/// The speed run: the player's hole alone, growing along a trail.
constexpr PictureHole TRAIL[] = {
    {{-140, -62}, 22, 0x86E83F},
    {{-100, -52}, 30, 0x86E83F},
    {{120, 40}, 60, 0x86E83F},
};

std::span<const PictureHole> HolesOf(std::string_view modeId) {
    if (modeId == GameModeManager::BATTLE_ROYALE) {
        return CROWD;
    }
    return TRAIL;
}

void AddHole(ui::Rect& picture, const PictureHole& hole) {
    const float rim = std::max(4.0f, hole.size * 0.14f);
    ui::Image& ring =
        theme::AddIcon(picture, "hole", Sprite::Circle(Color::Hex(hole.rim)), hole.size + 2 * rim)
            .At(hole.at.x, hole.at.y);
    theme::AddIcon(
        ring, "pit",
        Shape{.radius = FULLY_ROUND, .color = Color::Hex(0x0E1438), .bottomColor = Color::Hex(0x2A3566)},
        hole.size);
}

} // namespace

void SpecialModePreview::Build() {
    const ui::Stack& column = theme::AddColumn(*this, "column", 8);
    ui::Rect& picture = theme::AddRect(column.Object(), "picture").Sized(PICTURE.x, PICTURE.y);
    BuildPicture(picture);
    theme::AddHeading(column.Object(), "title", Tr(_mode.title), 32).Wide(PICTURE.x);
    theme::AddText(column.Object(), "description", Tr(_mode.description), 22).Wrapped().Sized(PICTURE.x, 60);
}

void SpecialModePreview::BuildPicture(ui::Rect& picture) {
    ui::Rect& inside = theme::AddRect(picture, "inside");
    inside.Object().Add<ui::Mask>(24);
    const Color light = Lerp(_mode.color, WHITE, 0.35f);
    theme::AddImage(inside, "background", Shape{.color = light, .bottomColor = _mode.color});
    theme::AddSunburst(inside, "rays", 460, WHITE.WithAlpha(0.55f));
    for (const PictureHole& hole : HolesOf(_mode.id)) {
        AddHole(inside, hole);
    }
    theme::AddIcon(inside, "halo", Sprite::Circle(WHITE.WithAlpha(0.9f)), 136);
    theme::AddIcon(inside, "icon", _mode.icon, 100);
    theme::AddImage(picture, "frame", Shape{.radius = 26, .ring = 6, .color = theme::GOLD.base})
        .Fill({-4, -4, -4, -4});
}

} // namespace game
