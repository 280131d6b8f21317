/*
 * Picks one statistic of the match and shows its amount while a percentage and a marker on a
 * slider rise together. Initialize reads the amounts, chooses the statistic, marks its goals as
 * celebrated and starts the animations. Whether a goal was reached is remembered, so that
 * CurrentStatMilestone can hand the statistic out afterwards for ShowMilestonePanel. The chosen
 * statistic is a pointer into _availablePool, so that vector must not be resized or reordered.
 */
#include "match/flow/results/LevelStatsPanel.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/results/LevelStatMilestonePanel.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ANIMATION_DURATION = 1.4f;
// The details fade in from second 1 to second 3, so the count starts early in the fade and ends,
// at 2.7 seconds, just before it.
constexpr float ANIMATION_DELAY = 1.3f;
/// Above the screen's centre, and how much higher it is when there is no leaderboard's title to stay under.
constexpr float HEIGHT = 252;
constexpr float RAISE = 75;

} // namespace

void LevelStatsPanel::Build() {
    auto& holder = theme::AddRect(*this, "holder").Sized(0).At(0, HEIGHT);
    _detailsPanel = theme::AddGroup(holder, "details").Sized(480, 152).At(0, 0).Hidden();
    const Color ink = theme::PURPLE.ink;
    theme::AddPanel(*_detailsPanel, "panel", theme::PURPLE);
    _badge = theme::AddReward(*_detailsPanel, "badge", {}, 112);
    // The image sits inside a parent made with it; the parent is moved, so that both stay
    // together.
    _badge->Object().Parent()->Get<ui::Rect>()->At(ui::LEFT, {8, 4});

    const auto addText = [&](const char* name, std::string text, float size) -> ui::Label& {
        return _detailsPanel->Object().AddChild<ui::Label>(name, std::move(text),
                                                           theme::OutlinedStyle(size, ink));
    };
    _nameLabel = addText("name", "", 22).Sized(176, 32).At(-30, 40);
    _amountLabel = theme::AddTitle(*_detailsPanel, "amount", "", 60).Sized(176, 76).At(-30, -12);
    addText("betterThan", Tr("TXT_STAT_BETTER_THAN"), 16).Sized(116, 24).At(128, 42);
    _betterThanPercent = addText("percent", "0%", 42).Sized(116, 52).At(128, 4);
    addText("ofPlayers", Tr("TXT_STAT_OF_PLAYERS"), 16).Sized(116, 24).At(128, -34);
    AddSlider();
    _milestonePanel = Object().AddChild<LevelStatMilestonePanel>("milestone");
}

void LevelStatsPanel::AddSlider() {
    const Shape track{.radius = FULLY_ROUND,
                      .color = theme::GREEN.light,
                      .bottomColor = theme::RED.light,
                      .outline = 3,
                      .outlineColor = theme::PURPLE.ink};
    auto& slider = theme::AddImage(*_detailsPanel, "slider", track).Sized(18, 104).At(ui::RIGHT, {-22, 3});
    _sliderIndicator = theme::AddIcon(slider, "indicator", theme::Glyph(Figure::Star, theme::GOLD.light), 32);
    // Both anchors start at the bottom, which is where a share of 0 puts the marker.
    _sliderIndicator->At(ui::CENTER).GetRect().SetAnchors(ui::BOTTOM, ui::BOTTOM);
}

void LevelStatsPanel::Initialize() {
    // With the feature off, the details stay hidden and no statistic is chosen, so
    // CurrentStatMilestone gives null.
    if (!OptimizationHelper::IsEndOfLevelStatsEnabled()) {
        return;
    }
    // The amounts must be read before the choice, since both ways of choosing compare them.
    for (LevelStat& stat : _availablePool) {
        stat.CurrentAmount = AchievementsPort::Get().GetData(stat.key);
    }
    const LevelStat* overGoal = GetStatOverGoal();
    // Must be noted before SetNextGoal, after which IsOverGoal is false for this statistic. Only
    // the chosen one is marked; any other that is over a goal keeps it uncelebrated.
    _reachedGoal = overGoal != nullptr;
    _stat = overGoal ? overGoal : &GetHighStat();
    _stat->SetNextGoal();

    // The marker takes a share and the text a whole percentage: 93 becomes 0.93 here and stays 93
    // below.
    AnimateToPos(_stat->BetterThanPercent() * 0.01f);
    AnimateText(RoundToInt(_stat->BetterThanPercent()));
    _nameLabel->SetText(Tr(_stat->title));
    _amountLabel->SetText(std::to_string(_stat->CurrentAmount));
    _badge->SetSprite(_stat->badgeIcon);
    _detailsPanel->GetRect().SetAnchoredY(OptimizationHelper::IsGlobalLeaderboardEnabled() ? 0 : RAISE);
    _detailsPanel->SetVisible(true);
    ui::TweenAlpha(*_detailsPanel, 1, 2).From(0).Delay(1);
}

const LevelStat* LevelStatsPanel::GetStatOverGoal() const {
    std::vector<const LevelStat*> candidates;
    for (const LevelStat& stat : _availablePool) {
        if (stat.IsOverGoal()) {
            candidates.push_back(&stat);
        }
    }
    // The random pick is made only from a list that has something in it.
    return candidates.empty() ? nullptr : GetRandom(candidates);
}

const LevelStat& LevelStatsPanel::GetHighStat() const {
    // Compares plain amounts, not percentages: 50 people win over 10 police, though the latter
    // beat more players. Of equal amounts the first is taken. The pool is never empty, as it comes
    // from a fixed table.
    const LevelStat& highest = *std::ranges::max_element(_availablePool, {}, &LevelStat::CurrentAmount);
    // If nothing at all was done, every amount is 0 and a random statistic is shown instead of the
    // first each time.
    return highest.CurrentAmount > 0 ? highest : GetRandom(_availablePool);
}

void LevelStatsPanel::AnimateToPos(float betterThan) {
    const auto place = [this](float height) {
        // Equal anchors make a single point, so the marker moves without being stretched. A share
        // of 0.64 puts it about 67 units up the slider, which is 104 high.
        _sliderIndicator->GetRect().SetAnchors({0.5f, height}, {0.5f, height});
    };
    Tween::Value(this, 0, Clamp01(betterThan), ANIMATION_DURATION, place)
        .Eased(Ease::OutCirc)
        .Delay(ANIMATION_DELAY);
}

void LevelStatsPanel::AnimateText(int percent) {
    const auto show = [this](float shown) {
        // Rounding down shows a percentage only once it is fully reached. The target is whole
        // already, so the count ends exactly on it.
        _betterThanPercent->SetText(fmt::format("{}%", FloorToInt(shown)));
    };
    Tween::Value(this, 0, static_cast<float>(percent), ANIMATION_DURATION, show)
        .Eased(Ease::OutCirc)
        .Delay(ANIMATION_DELAY);
}

void LevelStatsPanel::ShowMilestonePanel(const LevelStat& currentStatMilestone) {
    _detailsPanel->SetVisible(false);
    // The milestone's panel is a child of this widget and can only be seen while this one is
    // visible.
    SetVisible(true);
    _milestonePanel->Initialize(currentStatMilestone);
}

void LevelStatsPanel::PrintStuff() const {
    // No statistic is chosen until Initialize has run with the feature on, hence the fallback to
    // 0.
    Log::Info("there is nothing to show ({})", _stat ? _stat->CurrentAmount : 0);
    for (const LevelStat& stat : _availablePool) {
        // Once all five goals are celebrated, next is 5, one past the last index, so the other
        // branch logs only the numbers.
        if (const int next = stat.NextMilestoneNr(); next < CountOf(stat.goals)) {
            Log::Info("stat:{} - milestone:({})", stat.title, stat.goals[next]);
        } else {
            Log::Info("next milestone:{} + all milestones:({})", next, stat.goals.size());
        }
    }
}

} // namespace game
