#include "progression/powerups/UpgradablePowerupsHomeButton.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The body waits this far left of its place, off the screen's edge.
constexpr float OUT_SOCKET = -2 * UpgradablePowerupsHomeButton::SIZE;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float BADGE_DELAY = 0.5f;

} // namespace

void UpgradablePowerupsHomeButton::Build() {
    Sized(SIZE);
    _content = theme::AddTile(*this, "upgrades", theme::PURPLE).Sized(SIZE);
    _content->OnTap(this, [this] { _open(); });
    _shiny = theme::AddSunburst(_content->Face(), "shine", SIZE * 1.1f, theme::PURPLE.light);
    theme::AddIcon(_content->Face(), "icon", ServiceLocator::GetPowerupIcon(PowerUpType::Magnet), 72)
        .At(0, 10);
    ui::Label& label = theme::AddWorldText(_content->Face(), "label", Tr("TXT_POWERUPS_TITLE"), 16);
    label.Wide(SIZE - 8).At(ui::BOTTOM, {0, 8});
    _badge = theme::AddBadge(_content->Face(), "badge");
}

void UpgradablePowerupsHomeButton::OnEnable() {
    if (!OptimizationHelper::IsUpgradablePowerupsEnabled()) {
        Object().SetActive(false);
        return;
    }
    RefreshBadge();
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &UpgradablePowerupsHomeButton::CheckAndShow);
}

void UpgradablePowerupsHomeButton::OnDisable() {
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void UpgradablePowerupsHomeButton::RefreshBadge() {
    const bool upgradable = UpgradablePowerupsController::CanUpgrade();
    _badge->SetVisible(upgradable);
    _shiny->SetVisible(upgradable);
    if (upgradable) {
        Tween::KillAll(_badge->Object());
        Tween::Scale(_badge->Object(), 1, 0.35f).From(0).Delay(BADGE_DELAY).Eased(Ease::OutBack);
    }
}

bool UpgradablePowerupsHomeButton::IsBadgeShown() const {
    return _badge->Object().IsActiveSelf();
}

void UpgradablePowerupsHomeButton::CheckAndShow() {
    GameStateController::Instance()->IsHomeVisible() ? Show() : Hide();
}

void UpgradablePowerupsHomeButton::Show() {
    RefreshBadge();
    ui::Rect& body = _content->GetRect();
    if (_content->Object().IsActiveSelf() && body.AnchoredPosition().x == 0) {
        return;
    }
    _content->SetVisible(true);
    Tween::KillAll(_content->Object());
    body.SetAnchoredX(OUT_SOCKET);
    ui::TweenAnchoredX(*_content, 0, SLIDE_SECONDS).Eased(Ease::OutBack);
}

void UpgradablePowerupsHomeButton::Hide() {
    Tween::KillAll(_content->Object());
    ui::TweenAnchoredX(*_content, OUT_SOCKET, SLIDE_SECONDS).OnComplete(this, [this] {
        _content->SetVisible(false);
    });
}

} // namespace game
