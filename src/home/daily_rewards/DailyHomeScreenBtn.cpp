#include "home/daily_rewards/DailyHomeScreenBtn.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// It stands in the left column.
constexpr int SIDE = -1;
constexpr float BADGE_DELAY = 0.5f;

} // namespace

void DailyHomeScreenBtn::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(Object(), "dailyRewards", theme::Emoji("📅"), Tr("TXT_DAILY_REWARDS_BUTTON"), theme::GOLD,
                  SIDE);
    _tile->Content().OnTap(this, [this] { RevealDailyPanel(); });
}

void DailyHomeScreenBtn::OnEnable() {
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this, &DailyHomeScreenBtn::CheckAndShow);
    CheckAndShow();
}

void DailyHomeScreenBtn::OnDisable() {
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void DailyHomeScreenBtn::CheckAndShow() {
    if (!GameStateController::Instance()->IsHomeVisible()) {
        _tile->SlideOut();
        return;
    }
    _tile->SetBadge(_due(), BADGE_DELAY);
    _tile->SlideIn();
}

} // namespace game
