#pragma once

#include "progression/star_road/StarRoadRow.h"

namespace game {

/// A row whose step brings a new crown rank: its medal, its name and what it means.
class StarRoadRankCellView final : public StarRoadRow {
private:
    void BuildCard(engine::ui::Rect& card) override;
    void ShowPrize() override;
    void ShowPassed() override;
    void ShowAhead() override;
    void OnReached() override;

    engine::Ref<engine::ui::Image> _panel;
    engine::Ref<engine::ui::Image> _medal;
    engine::Ref<engine::ui::Label> _name;
    engine::Ref<engine::ui::Label> _description;
    engine::Ref<engine::ui::Image> _check;
};

} // namespace game
