/*
 * Builds one tile of the belly screen, a power-up button with a short bar under it, and switches
 * its look between lit and dim. Build makes the widgets once and ends in SetAavailable, which
 * recolours them on each call and records the state that CALLBACK_GetAward checks before a tap
 * goes on to BellyUI.
 */
#include "liveops/belly/TierView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/belly/BellyUI.h"
#include "match/core/powerups/PowerUpLook.h"
#include "ui_toolkit/theme/Palette.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float TILE_HEIGHT = 132;
constexpr float ICON_SIZE = 64;
constexpr float LINE_HEIGHT = 14;
constexpr float LIGHT_SECONDS = 0.35f;

} // namespace

void TierView::Build() {
    // The tile's own tone, lighter, so that its bar and ring read as the same tier.
    colored = _tone->light;
    bgColor = colored.WithAlpha(0.25f);
    gray = theme::GREY.dark;
    bgGray = theme::GREY.dark.WithAlpha(0.25f);
    auto& column = theme::AddColumn(*this, "tier", 8);
    button = theme::AddTile(column, "claim", *_tone).Sized(WIDTH, TILE_HEIGHT);
    button->OnTap(this, &TierView::CALLBACK_GetAward);
    // The well is 64 + 12 = 76 wide and its corners are 64 / 2 + 6 = 38, half of that, which makes
    // it a circle.
    buttonBg = theme::AddPatch(button->Face(), "well", bgColor, ICON_SIZE / 2 + 6)
                   .Sized(ICON_SIZE + 12)
                   .At(ui::TOP, {0, -12});
    iconOutline = theme::AddIcon(*buttonBg, "outline", Sprite::Ring(0.12f), ICON_SIZE + 12);
    icon = theme::AddIcon(*buttonBg, "icon", ServiceLocator::GetPowerupIcon(powerUp), ICON_SIZE);
    _name =
        theme::AddWorldText(button->Face(), "name", PowerUpLook::NameOf(powerUp), 18).At(ui::BOTTOM, {0, 12});
    _video = theme::AddIcon(button->Face(), "video", theme::VideoIcon(), 30).At(ui::TOP_RIGHT, {4, 8});
    line = theme::AddImage(column, "line", Sprite::Rounded(LINE_HEIGHT / 2)).Sized(WIDTH, LINE_HEIGHT);
    // 132 + 8 + 14 = 154: the button, the column's gap and the bar. A change to any of them
    // belongs here too.
    Sized(WIDTH, TILE_HEIGHT + 8 + LINE_HEIGHT);
    // Comes last because it recolours the widgets made above. As active is still false, the dim
    // start plays no punch.
    SetAavailable(false);
}

void TierView::SetAavailable(bool lit) {
    // Taken before active is overwritten, so that only the step from dim to lit punches; a
    // repeated true just repaints.
    const bool lighting = lit && !active;
    active = lit;
    button->SetTone(lit ? *_tone : theme::GREY);
    line->SetColor(lit ? colored : gray);
    iconOutline->SetColor(lit ? colored : gray);
    buttonBg->SetColor(lit ? bgColor : bgGray);
    icon->SetColor(lit ? WHITE : gray);
    _video->SetVisible(lit);
    if (lighting) {
        Tween::PunchScale(Object(), Vec3(0.15f), 0.4f, 8);
    }
}

void TierView::CALLBACK_GetAward() {
    // The tap stays connected while the tile is dim, so the lit state is tested here.
    if (active && BellyUI::Instance) {
        BellyUI::Instance->AwardPowerUp(powerUp);
    }
}

} // namespace game
