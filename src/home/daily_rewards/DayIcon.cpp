/*
 * Draws one cell of the prize calendar from its own copy of a Reward. Build makes the widgets with
 * empty texts and no prize picture, and Initialize must follow it: it stores the prize and lets
 * Refresh set everything that depends on it. A later change to the caller's Reward therefore shows
 * only after another Initialize.
 */
#include "home/daily_rewards/DayIcon.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float TOP_HEIGHT = 34;
constexpr float ICON_SIZE = 52;
/// Today's prize stands out by this much.
constexpr float CURRENT_SCALE = 1.1f;

} // namespace

void DayIcon::Build() {
    Sized(SIZE.x, SIZE.y);
    _bottomBg = theme::AddPatch(Object(), "bottomBg", theme::WELL, 18).Fill();
    _topBg =
        theme::AddPatch(Object(), "topBg", theme::BLUE.base, 18).At(ui::TOP).Wide(SIZE.x).Tall(TOP_HEIGHT);
    _dayLabel = theme::AddText(*_topBg, "day", "", 20).Tinted(WHITE);
    _rewardIcon = theme::AddIcon(Object(), "icon", {}, ICON_SIZE).At(ui::CENTER, {0, -4});
    // Left of centre, clear of the tick or cross in the corner.
    _amountLabel = theme::AddHeading(Object(), "amount", "", 24).At(ui::BOTTOM, {-12, 8});
    _checkmark = theme::AddIcon(Object(), "checkmark", theme::Glyph(Figure::Check, theme::GREEN.base), 30)
                     .At(ui::BOTTOM_RIGHT, {-6, -6});
    _xMarked = theme::AddIcon(Object(), "xMarked", theme::Glyph(Figure::Cross, theme::MUTED), 26)
                   .At(ui::BOTTOM_RIGHT, {-6, -6});
}

// The claim window calls this too, so one rule picks the picture for both. A skin keeps its own
// icon even with crowns; the theme's crown serves while there is no ServiceLocator.
Sprite DayIcon::PrizeSprite(const Reward& reward, bool crowns) {
    if (crowns && !reward.IsSkin() && OptimizationHelper::IsStarRoadEnabled()) {
        return ServiceLocator::Instance ? ServiceLocator::Instance->crownIcon : theme::CrownIcon();
    }
    return theme::Emoji(reward.icon);
}

void DayIcon::Initialize(const Reward& reward) {
    _reward = reward;
    Refresh();
}

void DayIcon::Refresh() {
    const bool current = _reward.State == DailyRewardState::current;
    _dayLabel->SetText(Tr(_dayText, _reward.day));
    _xMarked->SetVisible(_reward.State == DailyRewardState::notOwned);
    // Today's prize is ticked as well: only notOwned gets the cross, so exactly one of the two
    // marks shows.
    _checkmark->SetVisible(_reward.State != DailyRewardState::notOwned);
    _rewardIcon->SetSprite(PrizeSprite(_reward, _crowns));
    // 52 units become about 57 for today's prize; the 1 brings the icon back when the cell is
    // given another state.
    _rewardIcon->Object().SetLocalScale(current ? CURRENT_SCALE : 1);
    _amountLabel->SetText(_reward.IsSkin() ? "" : std::to_string(_reward.amount));
    _topBg->SetColor(current ? theme::GOLD.base : theme::BLUE.base);
    _bottomBg->SetColor(current ? theme::HIGHLIGHT : theme::WELL);
}

} // namespace game
