#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/daily_rewards/Reward.h"

namespace game {

/// One day of the calendar: its number, its prize, and a tick once collected or a cross while still to come.
/// Today's cell is lit and its prize a little larger.
class DayIcon final : public engine::ui::Placeable<DayIcon> {
public:
    static constexpr engine::Vec2 SIZE{96, 132};

    /// `dayText` is the phrase of the day's caption, with the day number as {0}; with `crowns`, an XP prize
    /// shows a crown while the star road pays crowns for XP.
    DayIcon(std::string dayText, bool crowns) : _dayText(std::move(dayText)), _crowns(crowns) {}

    /// The picture of a prize: its own, or a crown for XP that the star road turns into crowns.
    static engine::Sprite PrizeSprite(const Reward& reward, bool crowns);

    void Initialize(const Reward& reward);
    void Refresh();

private:
    void Build() override;

    std::string _dayText;
    bool _crowns;
    Reward _reward;
    engine::Ref<engine::ui::Image> _topBg;
    engine::Ref<engine::ui::Image> _bottomBg;
    engine::Ref<engine::ui::Label> _dayLabel;
    engine::Ref<engine::ui::Label> _amountLabel;
    engine::Ref<engine::ui::Image> _rewardIcon;
    engine::Ref<engine::ui::Image> _checkmark;
    engine::Ref<engine::ui::Image> _xMarked;
};

} // namespace game
