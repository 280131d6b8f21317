#include "liveops/seasonal_event/SeasonalEventButtonView.h"

#include "liveops/seasonal_event/SeasonalEventIcons.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float TREE_SIZE = 40;
constexpr float CANE_SIZE = 24;
constexpr float AMOUNT_FONT = 17;
constexpr Vec2 BAR{80, 14};

} // namespace

void SeasonalEventButtonView::Build() {
    AbstractStackableButtonView::Build();
    // The name that scripts and the player's taps know it by.
    ButtonTile().Object().SetName("seasonalEventButton");
    ButtonTile().SetTone(theme::RED);
    Timer().useDaysHoursNotation = true;
    theme::AddIcon(Face(), "tree", theme::Emoji("🎄"), TREE_SIZE).At(ui::TOP, {0, -4});
    ui::Stack& amount = theme::AddRow(Face(), "amount", 2).At(ui::TOP, {0, -44});
    theme::AddIcon(amount, "cane", CandyCaneIcon(), CANE_SIZE);
    _amountText = theme::AddWorldText(amount, "count", "0", AMOUNT_FONT);
    _fill = theme::AddProgressBar(Face(), "fill", theme::GREEN).Sized(BAR.x, BAR.y).At(ui::TOP, {0, -70});
}

void SeasonalEventButtonView::SetProgress(const SeasonalEventModel& seasonalEventModel) {
    // Every milestone reached yet the event still running: the last requirement, full.
    const std::shared_ptr<MilestoneModel> next = seasonalEventModel.CurrentMilestone();
    const std::shared_ptr<MilestoneModel> shown =
        next ? next
             : (seasonalEventModel.milestones.empty() ? nullptr : seasonalEventModel.milestones.back());
    _amountText->SetText(shown ? std::to_string(shown->requirement) : std::string());
    _fill->SetValue(next ? seasonalEventModel.MilestoneProgress() : 1.0f);
}

std::string SeasonalEventButtonView::AmountText() const {
    return _amountText->Text();
}

float SeasonalEventButtonView::FillValue() const {
    return _fill->Value();
}

} // namespace game
