/*
 * Draws the card of one game mode: a picture, a title and a description in a column. The scenery
 * of the picture comes from constant tables of holes and toys, which PictureOf chooses by the
 * mode's id, while colour, icon and texts come from _mode. BuildPicture adds the parts from back
 * to front, beginning with the background and ending with the frame.
 */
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

/// A toy block waiting to be swallowed.
struct PictureToy {
    Vec2 at;
    float size;
    std::uint32_t color;
};

// The spans only point at their arrays, so these must outlive the picture; the constant tables
// below do.
struct ModePicture {
    std::span<const PictureHole> holes;
    std::span<const PictureToy> toys;
    /// In a corner, beside the mode's own icon; none when empty.
    const char* emoji;
};

/// The battle royale: a crowd of rivals around the prize.
constexpr PictureHole CROWD[] = {
    {{-138, 52}, 44, 0xF4434F}, {{-112, -54}, 56, 0xFFAE17}, {{-52, 74}, 28, 0x3FC52B},
    {{112, 60}, 52, 0x2497F5},  {{140, -42}, 40, 0x9552F0},  {{58, -74}, 30, 0xFF7DBA},
};
/// The speed run: the player's hole alone, growing as it clears a trail of toys against the clock.
constexpr PictureHole TRAIL[] = {
    {{-150, -70}, 20, 0x86E83F},
    {{-112, -40}, 30, 0x86E83F},
    {{124, 34}, 64, 0x86E83F},
};
constexpr PictureToy TOYS[] = {
    {{-84, -80}, 16, 0xFFAE17}, {{82, -30}, 16, 0xF4434F},  {{104, -62}, 18, 0xFFE04A},
    {{140, -48}, 14, 0xFF7DBA}, {{164, -78}, 18, 0x9552F0}, {{76, -84}, 14, 0x3FC52B},
};

// Any id but the battle royale's gets the trail, so a further mode would show it too. The pictures
// are static because a reference to them is returned.
const ModePicture& PictureOf(std::string_view modeId) {
    static const ModePicture crowd{CROWD, {}, ""};
    static const ModePicture trail{TRAIL, TOYS, "⏱️"};
    return modeId == GameModeManager::BATTLE_ROYALE ? crowd : trail;
}

void AddHole(ui::Rect& picture, const PictureHole& hole) {
    // The rim is 14% of the hole but at least 4 units, so that small holes keep a visible one. A
    // hole of 20 would get 2.8 and takes 4, making a ring 28 wide; one of 56 gets 7.84 and a ring
    // of 71.68.
    const float rim = std::max(4.0f, hole.size * 0.14f);
    ui::Image& ring =
        theme::AddIcon(picture, "hole", Sprite::Circle(Color::Hex(hole.rim)), hole.size + 2 * rim)
            .At(hole.at.x, hole.at.y);
    theme::AddIcon(
        ring, "pit",
        Shape{.radius = FULLY_ROUND, .color = Color::Hex(0x0E1438), .bottomColor = Color::Hex(0x2A3566)},
        hole.size);
}

void AddToy(ui::Rect& picture, const PictureToy& toy) {
    const Color color = Color::Hex(toy.color);
    // Corner and lip grow with the block: a toy of 16 has a radius of 4 and a lip of 3.52.
    theme::AddIcon(picture, "toy", Shape{.radius = toy.size * 0.25f, .color = color, .lip = toy.size * 0.22f},
                   toy.size)
        .At(toy.at.x, toy.at.y);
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
    // The mask rounds off whatever is put in `inside`, such as the rays, which are 460 across.
    inside.Object().Add<ui::Mask>(24);
    const Color light = Lerp(_mode.color, WHITE, 0.35f);
    theme::AddImage(inside, "background", Shape{.color = light, .bottomColor = _mode.color});
    theme::AddSunburst(inside, "rays", 460, WHITE.WithAlpha(0.55f));
    const ModePicture& scene = PictureOf(_mode.id);
    // Toys go in before the holes, so that a hole would cover a toy it meets.
    for (const PictureToy& toy : scene.toys) {
        AddToy(inside, toy);
    }
    for (const PictureHole& hole : scene.holes) {
        AddHole(inside, hole);
    }
    // Reads the first character, so a picture without an emoji needs an empty string and not a
    // null pointer.
    if (*scene.emoji != '\0') {
        theme::AddIcon(inside, "corner", theme::Emoji(scene.emoji), 52).At(ui::TOP_LEFT, {40, -40});
    }
    // The halo reaches 68 units from the middle, and the tables keep clear of it: the nearest
    // hole, 28 wide at (-52, 74), is about 90 away and its rim ends 18 from its centre, which
    // leaves about 4. Keep to this when moving holes or toys.
    theme::AddIcon(inside, "halo", Sprite::Circle(WHITE.WithAlpha(0.9f)), 136);
    theme::AddIcon(inside, "icon", _mode.icon, 100);
    // The frame belongs to `picture` and not to `inside`, so the mask does not cut it.
    theme::AddImage(picture, "frame", Shape{.radius = 26, .ring = 6, .color = theme::GOLD.base})
        .Fill({-4, -4, -4, -4});
}

} // namespace game
