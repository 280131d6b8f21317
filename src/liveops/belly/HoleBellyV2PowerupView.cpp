/*
 * Builds a power-up's tile with its locked and unlocked looks laid over each other, and switches
 * between them. SetEnabled changes both the look and the flag that OnClick tests, which keeps the
 * two in step. A tap on an unlocked tile only fires Click with this view; nothing is paid here.
 */
#include "liveops/belly/HoleBellyV2PowerupView.h"

#include "foundation/services/ServiceLocator.h"
#include "match/core/powerups/PowerUpLook.h"
#include "match/flow/results/Confetti.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>
#include <cctype>

namespace game {

using namespace engine;

namespace {

constexpr float WIDTH = 132;
constexpr float TILE = 112;
constexpr float LINE = 26;

std::string TapName(PowerUpType type) {
    std::string name(POWER_UP_TYPES.NameOf(type));
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

void HoleBellyV2PowerupView::Build() {
    // 112 + 26 + 8 = 146 high: the tile hangs from the top and the line stands on the bottom, with
    // 8 left between them.
    Sized(WIDTH, TILE + LINE + 8);
    // The line that joins the tile to the fill meter below it: dotted while locked.
    _dottedLine = theme::AddImage(*this, "dotted", Sprite::Solid(WHITE.WithAlpha(0.35f)))
                      .Sized(6, LINE)
                      .At(ui::BOTTOM, {0, 0});
    _straightLine =
        theme::AddImage(*this, "straight", Sprite::Solid(theme::GOLD.base)).Sized(8, LINE).At(ui::BOTTOM);
    _button = theme::AddTile(*this, TapName(_powerUpType), theme::GOLD).Sized(TILE, TILE).At(ui::TOP);
    _button->OnTap(this, &HoleBellyV2PowerupView::OnClick);
    theme::AddIcon(_button->Face(), "icon", ServiceLocator::GetPowerupIcon(_powerUpType), 58)
        .At(ui::CENTER, {0, 12});
    theme::AddCaption(_button->Face(), "name", PowerUpLook::NameOf(_powerUpType), 17)
        .Tinted(WHITE)
        .At(ui::BOTTOM, {0, 8});
    // The video mark and the lock share one corner, which works because SetEnabled shows exactly
    // one of them.
    _rvPanel = theme::AddIcon(_button->Face(), "video", theme::VideoIcon(), 34).At(ui::TOP_RIGHT, {8, 8});
    _lock = theme::AddIcon(_button->Face(), "lock", theme::Emoji("🔒"), 34).At(ui::TOP_RIGHT, {8, 8});
    _confetti = Object().AddChild<Confetti>("confetti");
    _confetti->Sized(WIDTH * 2, TILE * 2).At(ui::TOP);
}

void HoleBellyV2PowerupView::Initialize() {
    // Only the first call locks the tile, so a repeat after an unlock leaves it open.
    if (!std::exchange(_isInitialized, true)) {
        SetEnabled(false);
    }
}

void HoleBellyV2PowerupView::OnClick() {
    // The tap handler stays connected while the tile is grey; this flag is what holds a locked one
    // back.
    if (_isEnabled) {
        Click.Fire(*this);
    }
}

void HoleBellyV2PowerupView::SetEnabled(bool enabled) {
    _dottedLine->Object().SetActive(!enabled);
    _straightLine->Object().SetActive(enabled);
    _button->SetTone(enabled ? theme::GOLD : theme::GREY);
    _lock->Object().SetActive(!enabled);
    _rvPanel->Object().SetActive(enabled);
    // Switched off on unlocking too, so a call during a burst hides it. Play the confetti after
    // the state is set.
    _confetti->Object().SetActive(false);
    _isEnabled = enabled;
}

void HoleBellyV2PowerupView::PlayConfetti() {
    // SetEnabled leaves the confetti inactive, so it is woken before the burst, and it stays
    // active until the next SetEnabled.
    _confetti->Object().SetActive(true);
    _confetti->Burst();
}

} // namespace game
