/*
 * Lays out the belly's inside: a panel of power-up buttons with a progress meter, a black fade and
 * a clear blocker for taps. Taps leave as the Exit and Claim signals, and the controller answers
 * through the setters. Build must run before any setter, as it creates the pieces they switch.
 */
#include "liveops/belly/HoleBellyV2InteriorScreen.h"

#include "foundation/localization/LocalizationManager.h"
#include "liveops/belly/HoleBellyV2PowerupView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// In the order they unlock.
constexpr std::array POWERUPS{PowerUpType::Magnet, PowerUpType::Shrink, PowerUpType::Speed};
/// Clear of the currencies along the top.
constexpr float TOP_BAR = 84;
constexpr float BOTTOM_MARGIN = 36;

} // namespace

void HoleBellyV2InteriorScreen::Build() {
    Fill();
    _interiorPanel = theme::AddRect(*this, "interiorPanel").Fill();
    BuildPanel();
    // Fade and blocker are added to the screen, not the panel, so they work while the panel is
    // off.
    _fadeImage = theme::AddImage(*this, "fade", Sprite::Solid(BLACK)).Fill();
    _blocker = theme::AddImage(*this, "blocker", Sprite::Solid(CLEAR)).Fill().Blocking();
}

void HoleBellyV2InteriorScreen::BuildPanel() {
    ui::Rect& panel = *_interiorPanel;
    theme::AddCloseButton(panel).At(ui::TOP_RIGHT, {-16, -TOP_BAR}).OnTap(this, [this] { Exit.Fire(); });
    theme::AddHeading(panel, "title", Tr("TXT_BELLY_V2_TITLE"), 34)
        .Tinted(WHITE)
        .At(ui::TOP, {0, -TOP_BAR - 8});
    // A shade behind the hint keeps it readable over whatever the pile shows.
    ui::Image& shade =
        theme::AddPatch(panel, "shade", BLACK.WithAlpha(0.28f), 24).At(ui::BOTTOM, {0, BOTTOM_MARGIN - 12});
    shade.Sized(500, 250);
    ui::Rect& bottom = theme::AddColumn(panel, "claims", 14).At(ui::BOTTOM, {0, BOTTOM_MARGIN}).GetRect();
    theme::AddCaption(bottom, "hint", Tr("TXT_BELLY_V2_HINT"), 18).Tinted(WHITE);
    auto& row = theme::AddRow(bottom, "powerups", 20);
    for (PowerUpType type : POWERUPS) {
        auto& view =
            row.Object().AddChild<HoleBellyV2PowerupView>(std::string(POWER_UP_TYPES.NameOf(type)), type);
        // Each button asks the same cost, whatever its place in the row.
        view.Click.Connect(this, [this](HoleBellyV2PowerupView& tapped) { Claim.Fire(tapped, CLAIM_COST); });
        _powerupViews.emplace_back(&view);
    }
    _meter = theme::AddProgressBar(bottom, "meter", theme::GOLD);
    _meter->Sized(444, 28);
}

void HoleBellyV2InteriorScreen::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    // Build leaves all three layers switched on, so they are cleared here, once.
    SetFade(0);
    SetBlockerEnabled(false);
    SetInteriorPanelEnabled(false);
}

void HoleBellyV2InteriorScreen::SetInteriorPanelEnabled(bool on) {
    _interiorPanel->Object().SetActive(on);
}

void HoleBellyV2InteriorScreen::SetFade(float fadeAmount) {
    _fadeImage->Tinted(BLACK.WithAlpha(fadeAmount));
    // At 0 the image is switched off, not left in place fully transparent.
    _fadeImage->Object().SetActive(fadeAmount > 0);
}

Promise HoleBellyV2InteriorScreen::SetProgress(float progress) {
    const float n = static_cast<float>(_powerupViews.size());
    for (std::size_t i = 0; i < _powerupViews.size(); ++i) {
        if (_powerupViews[i]) {
            // Button i opens at (i + 1) / n of a full belly. With three buttons the steps are 1/3,
            // 2/3 and 1, so a progress of 0.7 opens Magnet and Shrink but not Speed.
            _powerupViews[i]->SetEnabled(1.0f / n * static_cast<float>(i + 1) <= progress);
        }
    }
    _meter->SetValue(progress);
    // Already resolved on return, so waiting on it adds no delay and callers may ignore it.
    return Promise::Resolved();
}

void HoleBellyV2InteriorScreen::SetBlockerEnabled(bool on) {
    _blocker->Object().SetActive(on);
}

} // namespace game
