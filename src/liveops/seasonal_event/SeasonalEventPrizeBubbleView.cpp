/*
 * Draws one milestone as a bubble with its requirement, a row of prizes and a notch at its left
 * edge, and plays its appearance and its celebration. SetContent must come first, as it stores the
 * milestone and creates the prize views that PlayReachedAnimation decorates. The notch's fade is
 * driven separately through SetIsClaimed, so whoever fills a bubble calls both.
 */
#include "liveops/seasonal_event/SeasonalEventPrizeBubbleView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/seasonal_event/SeasonalEventIcons.h"
#include "liveops/seasonal_event/SeasonalEventPrizeView.h"
#include "match/flow/results/Confetti.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float REQUIREMENT_WIDTH = 88;
constexpr float REQUIREMENT_FONT = 24;
constexpr float CANE_ICON = 34;
constexpr float PRIZE_SPACING = 4;
constexpr float FADE_SECONDS = 0.2f;
constexpr float APPEAR_SECONDS = 0.15f;
constexpr Vec3 PUNCH{0.2f, 0.2f, 0};
constexpr float PUNCH_SECONDS = 0.5f;
/// Each bubble's notch grows by this share of its size over the one below, so the upper ones read as bigger.
constexpr float NOTCH_GROWTH = 0.07f;
constexpr Vec2 NOTCH{26, 14};
constexpr Color NOTCH_COLOR = theme::NAVY;

} // namespace

// The nested rects keep the animations apart: the outer one scales as the bubble appears, the
// notch's parent holds a size set by the index, the indicator fades, and the content row takes the
// punch. None of them overwrites another's scale or alpha.
void SeasonalEventPrizeBubbleView::Build() {
    Sized(SIZE.x, SIZE.y);
    _scaleParent = theme::AddRect(Object(), "scale").Fill();
    _indicatorLineScaleParent =
        theme::AddRect(*_scaleParent, "notch").Sized(NOTCH.x, NOTCH.y).At(ui::LEFT, {-NOTCH.x + 4, 0});
    _indicator = theme::AddGroup(*_indicatorLineScaleParent, "indicator").Fill();
    theme::AddPatch(*_indicator, "line", NOTCH_COLOR, NOTCH.y / 2).Fill();
    theme::AddPanel(*_scaleParent, "bubble", theme::PAPER, 26).Fill();
    ui::Image& pill = theme::AddPatch(*_scaleParent, "requirement", ChristmasRed(), 20)
                          .Sized(REQUIREMENT_WIDTH, SIZE.y - 20)
                          .At(ui::LEFT, {10, 0});
    theme::AddIcon(pill, "cane", CandyCaneIcon(), CANE_ICON).At(ui::TOP, {0, -4});
    _requirementText = theme::AddWorldText(pill, "count", "0", REQUIREMENT_FONT)
                           .Sized(REQUIREMENT_WIDTH - 8, 30)
                           .At(ui::BOTTOM, {0, 6});
    _content =
        theme::AddRow(*_scaleParent, "content", PRIZE_SPACING).At(ui::LEFT, {REQUIREMENT_WIDTH + 14, 0});
    _content->Tall(SeasonalEventPrizeView::SIZE);
}

// The milestone must not be null, since its prizes and requirement are read without a check.
void SeasonalEventPrizeBubbleView::SetContent(std::shared_ptr<MilestoneModel> milestone, int index,
                                              bool isClaimed) {
    _milestoneModel = std::move(milestone);
    // The views go with their objects, and so must every reference to them.
    for (SceneObject* child : _content->Object().Children()) {
        child->Destroy();
    }
    _prizeViews.clear();
    for (const std::shared_ptr<const AbstractPrizeModel>& prize : _milestoneModel->prizes) {
        auto& view = _content->Object().AddChild<SeasonalEventPrizeView>(
            fmt::format("prize{}", _prizeViews.size() + 1));
        view.SetPrize(prize);
        view.SetClaimed(isClaimed, true);
        _prizeViews.emplace_back(view);
    }
    _requirementText->SetText(std::to_string(_milestoneModel->requirement));
    // The bottom bubble, index 0, keeps a scale of 1; index 4 gets 1 + 0.07 * 4 = 1.28.
    _indicatorLineScaleParent->Object().SetLocalScale(1 + NOTCH_GROWTH * static_cast<float>(index));
}

void SeasonalEventPrizeBubbleView::SetIsClaimed(bool isClaimed, bool instantly) {
    // A fade still running would go on changing the alpha set below.
    Tween::KillAll(*_indicator);
    if (!isClaimed) {
        _indicator->SetAlpha(1);
    } else if (instantly) {
        _indicator->SetAlpha(0);
    } else {
        ui::TweenAlpha(*_indicator, 0, FADE_SECONDS);
    }
}

float SeasonalEventPrizeBubbleView::IndicatorAlpha() const {
    return _indicator->Alpha();
}

Promise SeasonalEventPrizeBubbleView::PlayReachedAnimation() {
    Tween::KillAll(_content->Object());
    // A punch cut off midway leaves the row at an odd scale, and the new one would start from
    // there.
    _content->Object().SetLocalScale(1);
    for (const Ref<Confetti>& confetti : _confettis) {
        // Confetti hangs from a prize's object and goes with it when SetContent replaces the
        // prizes, so an old reference may already be empty.
        if (confetti) {
            confetti->Object().Destroy();
        }
    }
    _confettis.clear();
    for (const Ref<SeasonalEventPrizeView>& prize : _prizeViews) {
        Confetti& confetti = prize->Object().AddChild<Confetti>("confetti").Fill();
        confetti.Burst();
        _confettis.emplace_back(confetti);
    }
    VibrationUtils::Vibrate(VibrationType::Medium);
    return Tween::PunchScale(_content->Object(), PUNCH, PUNCH_SECONDS, 10, 1).GetPromise();
}

void SeasonalEventPrizeBubbleView::PlayAppearAnimation(float delay) {
    Tween::KillAll(_scaleParent->Object());
    // Set to zero at once and not when the tween begins, so the bubble stays out of sight during
    // its delay.
    _scaleParent->Object().SetLocalScale(0);
    Tween::Scale(*_scaleParent, 1, APPEAR_SECONDS).Delay(delay).Eased(Ease::OutBack);
}

} // namespace game
