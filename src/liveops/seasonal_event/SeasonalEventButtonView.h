#pragma once

#include "liveops/common/AbstractStackableButtonView.h"
#include "liveops/seasonal_event/SeasonalEventModel.h"

namespace game::theme {
class ProgressBar;
}

namespace game {

/// The event's side button, last in the column of side offers: a tree, the candy canes that the next
/// milestone asks for, a bar of the way there, and the days and hours left.
class SeasonalEventButtonView final : public AbstractStackableButtonView {
public:
    int Order() const override { return 3; }

    /// Refreshes the requirement and the bar, also on a button already shown.
    void SetProgress(const SeasonalEventModel& seasonalEventModel);
    /// For testers: ten minutes.
    void DebugShow() { Show(DEBUG_SECONDS, false); }

    std::string AmountText() const;
    float FillValue() const;

private:
    static constexpr int DEBUG_SECONDS = 600;

    void Build() override;
    void OnShow() override {}

    engine::Ref<engine::ui::Label> _amountText;
    engine::Ref<theme::ProgressBar> _fill;
};

} // namespace game
