/*
 * Shows a side tile for the power-up upgrades and moves it in or out as the game state changes.
 * Enabling subscribes to the state and then applies the current one by hand; each later change
 * runs the same check, which also brings the badge up to date before the tile slides in.
 */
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

constexpr float BADGE_DELAY = 0.5f;
/// It stands in the left column.
constexpr int SIDE = -1;

} // namespace

void UpgradablePowerupsHomeButton::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    // The tile is made here rather than in the constructor, and the other methods use it
    // unchecked, so Build has to run before them.
    _tile.emplace(Object(), "upgrades", ServiceLocator::GetPowerupIcon(PowerUpType::Magnet),
                  Tr("TXT_POWERUPS_TITLE"), theme::PURPLE, SIDE);
    _tile->Content().OnTap(this, [this] { _open(); });
}

void UpgradablePowerupsHomeButton::OnEnable() {
    if (!OptimizationHelper::IsUpgradablePowerupsEnabled()) {
        // Leaving before the subscription keeps _listening false, so OnDisable has nothing to
        // disconnect.
        Object().SetActive(false);
        return;
    }
    RefreshBadge();
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this,
                                                               &UpgradablePowerupsHomeButton::CheckAndShow);
    // The tile waits out of sight; the home may have come to the front already.
    CheckAndShow();
}

void UpgradablePowerupsHomeButton::OnDisable() {
    // The flag is read and cleared in one step, so a disconnect happens once for each connection
    // made in OnEnable.
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void UpgradablePowerupsHomeButton::RefreshBadge() {
    _tile->SetBadge(UpgradablePowerupsController::CanUpgrade(), BADGE_DELAY);
}

bool UpgradablePowerupsHomeButton::IsBadgeShown() const {
    return _tile->IsBadgeShown();
}

void UpgradablePowerupsHomeButton::CheckAndShow() {
    GameStateController::Instance()->IsHomeVisible() ? Show() : Hide();
}

void UpgradablePowerupsHomeButton::Show() {
    RefreshBadge();
    _tile->SlideIn();
}

void UpgradablePowerupsHomeButton::Hide() {
    _tile->SlideOut();
}

} // namespace game
