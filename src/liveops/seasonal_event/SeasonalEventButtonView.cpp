#include "liveops/seasonal_event/SeasonalEventButtonView.h"

#include "liveops/seasonal_event/SeasonalEventIcons.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// From the top of the face down, above the countdown at its foot.
constexpr float TREE_SIZE = 32;
constexpr float TREE_TOP = 3;
constexpr float CANE_SIZE = 20;
constexpr float AMOUNT_FONT = 16;
constexpr float AMOUNT_TOP = 35;
constexpr Vec2 BAR{76, 10};
constexpr float BAR_TOP = 57;
constexpr float TIMER_WIDTH = AbstractStackableButtonView::SIZE.x - 10;
constexpr float TIMER_HEIGHT = 28;

} // namespace

void SeasonalEventButtonView::Build() {
    AbstractStackableButtonView::Build();
    // The name that scripts and the player's taps know it by.
    ButtonTile().Object().SetName("seasonalEventButton");
    ButtonTile().SetTone(theme::RED);
    Timer().useDaysHoursNotation = true;
    // Days and hours run longer than minutes and seconds in some languages: shrink them into the tile.
    if (SceneObject* timer = Face().Object().FindChild("timer")) {
        timer->Get<ui::Label>()->Sized(TIMER_WIDTH, TIMER_HEIGHT);
    }
    theme::AddIcon(Face(), "tree", theme::Emoji("🎄"), TREE_SIZE).At(ui::TOP, {0, -TREE_TOP});
    ui::Stack& amount = theme::AddRow(Face(), "amount", 2).Tall(CANE_SIZE).At(ui::TOP, {0, -AMOUNT_TOP});
    theme::AddIcon(amount, "cane", CandyCaneIcon(), CANE_SIZE);
    _amountText = theme::AddWorldText(amount, "count", "0", AMOUNT_FONT);
    _fill =
        theme::AddProgressBar(Face(), "fill", theme::GREEN).Sized(BAR.x, BAR.y).At(ui::TOP, {0, -BAR_TOP});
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
