/*
 * Fills in the shared side button with this entry's icon, caption, colour and column, and passes
 * on a callback that sets the badge from what `due` returns.
 */
#include "home/daily_rewards/DailyHomeScreenBtn.h"

#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

namespace {

/// It stands in the left column.
constexpr int SIDE = -1;

} // namespace

DailyHomeScreenBtn::DailyHomeScreenBtn(std::function<void()> reveal, std::function<bool()> due)
    : HomeSideButton({"dailyRewards", theme::Emoji("📅"), Tr("TXT_DAILY_REWARDS_BUTTON"), &theme::GOLD, SIDE},
                     std::move(reveal), [this, due = std::move(due)] { SetBadge(due()); }) {}

} // namespace game
