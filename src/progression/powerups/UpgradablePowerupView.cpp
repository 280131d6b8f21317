/*
 * Draws one power-up's row and carries out its purchase. The layout is built once without
 * contents, and RefreshView then binds a record and fills in the texts, icon, bar and button. A
 * press checks the balance, takes the coins, raises the record's level and redraws from that
 * record, so the row holds no level or price of its own. The bar and button refreshes do nothing
 * until a record is bound.
 */
#include "progression/powerups/UpgradablePowerupView.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/Currency.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/powerups/PowerUpLook.h"
#include "progression/powerups/UpgradablePowerupsBar.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "ui_toolkit/effects/QuibCurrencyExplosion.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 96;
// Shared by the button, the max mark and the gap reserved for them in the row, so that all three
// line up.
constexpr float BUTTON_WIDTH = 136;
constexpr int BURST_STARS = 8;

} // namespace

void UpgradablePowerupView::Build() {
    Tall(HEIGHT);
    theme::AddPanel(*this, "card", theme::PAPER, 22);
    auto& row = theme::AddRow(*this, "row", 12).Fill({14, 12, 14, 12});
    row.Aligned(ui::LEFT);

    ui::Rect& iconBox = theme::AddRect(row, "iconBox").Sized(ICON_SIZE);
    _iconDisc = theme::AddImage(iconBox, "disc", Sprite::Circle(WHITE)).Sized(ICON_SIZE);
    _icon = theme::AddIcon(iconBox, "icon", {}, ICON_SIZE - 8);
    _particles = iconBox.Object().AddChild<QuibCurrencyExplosion>("burst", theme::StarIcon());
    // Source and target are the same icon, so the stars burst from it and return to it instead of
    // flying to a coin counter.
    _particles->source = _icon->GetRect();
    _particles->target = _icon->GetRect();
    _particles->size = 12;
    BuildTexts(row);
    BuildButtons(row);
}

void UpgradablePowerupView::BuildTexts(SceneObject& row) {
    auto& texts = theme::AddColumn(row, "texts", 4).Flexible();
    texts.Aligned(ui::LEFT);
    _title = theme::AddHeading(texts, "name", "", 26).Tall(32).Aligned(ui::LEFT);
    _description = theme::AddCaption(texts, "description", "", 16).Tall(40).Wrapped().Aligned(ui::TOP_LEFT);
    _bar = texts.Object().AddChild<UpgradablePowerupsBar>("bar").Tall(30);
}

/// Straight on the row's object, so that the button's path is the power-up's name and "upgrade".
void UpgradablePowerupView::BuildButtons(SceneObject& row) {
    // An empty box that keeps the flexible text column from running under the button, which lies
    // on the view itself and not in the row. The button's inset of 14 matches the row's right
    // padding.
    theme::AddRect(row, "action").Sized(BUTTON_WIDTH, 72);
    _upgradeButton = theme::AddButton(*this, "upgrade", "").Sized(BUTTON_WIDTH, 68).Font(26);
    _upgradeButton->At(ui::RIGHT, {-14, 0});
    _upgradeButton->OnTap(this, &UpgradablePowerupView::CALLBACK_BUTTON_Upgrade);
    _upgradeButtonCG = _upgradeButton->Object().Add<ui::CanvasGroup>();
    // The price is written on the button's own label, which is why the button is created with an
    // empty text.
    _coinsCost = _upgradeButton->TextLabel();
    // Flat, since there is nothing left to press.
    ui::Image& max =
        theme::AddPatch(*this, "max", theme::GOLD.base, 20).Sized(BUTTON_WIDTH, 60).At(ui::RIGHT, {-14, 0});
    theme::AddWorldText(max, "text", Tr("TXT_POWERUP_MAX"), 28);
    _maxButton = max.GetRect();
    _maxButton->SetVisible(false);
}

void UpgradablePowerupView::RefreshView(UpgradablePowerup& powerup, std::function<void()> notEnoughCoins,
                                        float delay) {
    // Bound before the refreshes below, which read everything from this pointer.
    _powerup = &powerup;
    _notEnoughCoins = std::move(notEnoughCoins);
    Object().SetName(std::string(POWER_UP_TYPES.NameOf(powerup.Type())));
    _title->SetText(UpgradablePowerupsController::GetPowerupName(powerup.Type()));
    _description->SetText(UpgradablePowerupsController::GetPowerupDescription(powerup.Type()));
    _icon->SetSprite(ServiceLocator::GetPowerupIcon(powerup.Type()));
    _iconDisc->SetColor(PowerUpLook::ColorOf(powerup.Type()).WithAlpha(0.28f));
    PopIcon(delay);
    RefreshBar(false);
    RefreshUpgradeButton();
}

void UpgradablePowerupView::PopIcon(float delay) {
    Tween::Scale(_icon->Object(), 1, 0.3f).From(0).Delay(delay).Eased(Ease::OutBack);
    ui::TweenAlpha(*_icon, 1, 0.2f).From(0).Delay(delay);
}

// Nothing in the row listens to the balance, so after coins change elsewhere the dimming is out of
// date until this is called again.
void UpgradablePowerupView::RefreshUpgradeButton() {
    if (!_powerup) {
        return;
    }
    const bool upgradable = _powerup->CanBeUpgraded();
    _upgradeButton->SetVisible(upgradable);
    _maxButton->SetVisible(!upgradable);
    if (upgradable) {
        const int cost = _powerup->GetNextUpgradeCost();
        _coinsCost->SetText(Currency_Data(cost, CurrencyType::Coins).ToString());
        // Dimmed but still pressable, since a press without enough coins has to reach the callback
        // that handles the shortage.
        _upgradeButtonCG->SetAlpha(CurrencyV2Controller::Coins() < cost ? UNAFFORDABLE_ALPHA : 1);
    }
}

void UpgradablePowerupView::RefreshBar(bool animate) {
    if (!_powerup) {
        return;
    }
    // Bigger adds whole levels, which read as a share of the hole's size: 2 levels is +200%.
    const bool bigger = _powerup->Type() == PowerUpType::Bigger;
    // The suffix "00%" is pasted behind the number, so a stat of 2 reads "+200%" without any
    // arithmetic. The other kinds show seconds, so 10 reads "10s".
    _bar->RefreshView(_powerup->Stats(), _powerup->CurrentLevel(), bigger ? "00%" : "s", bigger ? "+" : "",
                      animate);
}

void UpgradablePowerupView::CALLBACK_BUTTON_Upgrade() {
    if (!_powerup || !_powerup->CanBeUpgraded()) {
        return;
    }
    // Read before the upgrade, after which the record already gives the price of the following
    // level, or -1 at the last one. With costs of 0, 100 and 250, level 0 pays 100 and the next
    // press 250.
    const int cost = _powerup->GetNextUpgradeCost();
    if (CurrencyV2Controller::Coins() < cost) {
        if (_notEnoughCoins) {
            _notEnoughCoins();
        }
        return;
    }
    CurrencyV2Controller::RemoveCurrency({cost, CurrencyType::Coins}, "upgradable_powerups");
    _powerup->Upgrade();
    // Both refreshes read the record's new level, so they have to follow the upgrade. At the last
    // level the second one swaps the button for the max mark.
    RefreshBar(true);
    RefreshUpgradeButton();
    _particles->Trigger(BURST_STARS);
    PunchIcon();
    SoundManager::PlaySound("PointCollect");
}

void UpgradablePowerupView::PunchIcon() {
    SceneObject& icon = _icon->Object();
    // A quick second press can arrive while the icon is still popping in or being punched.
    // Stopping that and resetting the scale gives each punch the same starting size, so the icon
    // does not drift.
    Tween::KillAll(icon);
    icon.SetLocalScale(1);
    Tween::PunchScale(icon, Vec3(0.15f), 0.4f, 10, 1).OnComplete(this, [this] {
        _icon->Object().SetLocalScale(1);
    });
}

} // namespace game
