/*
 * Shows one achievement as a row with its tier, progress and reward, and lets the player claim it.
 * Build makes the widgets, Initialize then ties them to a panel and an achievement, and
 * UpdateVisualState redraws whatever depends on progress or claiming. The panel gives each row an
 * index, which is either applied at once or reached by a tween. A claim updates the achievement
 * and the row before it tells the panel.
 */
#include "progression/achievements/AchievementUI.h"

#include "foundation/localization/LocalizationManager.h"
#include "progression/achievements/AchievementsPanel.h"
#include "progression/achievements/ListedAchievement.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float BADGE_SIZE = 72;
constexpr float BUTTON_WIDTH = 132;

/// By tier: bronze, silver, gold.
struct Tier {
    Color color;
    const char* name;
};
const std::array<Tier, 3> TIERS{{
    {Color::Hex(0xE0915A), "TXT_ACH_TIER_BRONZE"},
    {Color::Hex(0xB6C4DA), "TXT_ACH_TIER_SILVER"},
    {Color::Hex(0xFFC531), "TXT_ACH_TIER_GOLD"},
}};

/// A tier beyond the table wears the highest one's colours.
const Tier& TierOf(int rank) {
    // Rank -1 gives bronze and rank 5 gives gold. The clamp comes before the cast, which would
    // turn a negative rank into a huge index.
    return TIERS[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(TIERS.size()) - 1))];
}

} // namespace

void AchievementUI::Build() {
    Sized(WIDTH, HEIGHT);
    theme::AddPanel(*this, "card", theme::PAPER, 22);
    // Behind everything else while the achievement waits to be claimed.
    _glowBar = theme::AddPatch(*this, "glow", theme::HIGHLIGHT, 22).Fill({4, 4, 4, 8});
    auto& row = theme::AddRow(*this, "row", 12).Fill({12, 8, 12, 12});
    row.Aligned(ui::LEFT);
    BuildBadge(row);
    BuildMiddle(row);
    // Held free in the row for what stands on the row's right.
    theme::AddRect(row, "action").Sized(BUTTON_WIDTH, HEIGHT - 20);
    BuildRight();
}

void AchievementUI::BuildBadge(SceneObject& row) {
    auto& column = theme::AddColumn(row, "tier", 2);
    _badgePanel = theme::AddImage(column, "badge", Sprite::Circle(WHITE)).Sized(BADGE_SIZE);
    _badgeIcon = theme::AddIcon(*_badgePanel, "icon", {}, BADGE_SIZE - 22);
    _rankLabel = theme::AddCaption(column, "name", "", 15).Sized(BADGE_SIZE + 8, 18);
}

void AchievementUI::BuildMiddle(SceneObject& row) {
    auto& texts = theme::AddColumn(row, "texts", 8).Flexible();
    texts.Aligned(ui::LEFT);
    _descriptionLabel = theme::AddText(texts, "description", "", 21).Tall(40);
    _progressObj = theme::AddRect(texts, "progress").Tall(26);
    _progressFill = theme::AddProgressBar(*_progressObj, "bar", theme::GOLD).Fill();
}

/// Straight on the row's object, so that the claim button's path is the achievement's id and "claim".
void AchievementUI::BuildRight() {
    _rewardAmountLabel =
        theme::AddText(*this, "reward", "", 20).Sized(BUTTON_WIDTH, 26).At(ui::TOP_RIGHT, {-12, -12});
    _claimButton = theme::AddButton(*this, "claim", Tr("TXT_ACH_CLAIM"), theme::GOLD)
                       .Sized(BUTTON_WIDTH, 56)
                       .Font(24)
                       .At(ui::BOTTOM_RIGHT, {-12, 14});
    _claimButton->OnTap(this, &AchievementUI::Claim);
    // Shares the lower right corner with the claim button; UpdateVisualState shows just one of the
    // two.
    auto& claimed = theme::AddRow(*this, "claimed", 6).At(ui::BOTTOM_RIGHT, {-12, 24});
    theme::AddIcon(claimed, "check", theme::Glyph(Figure::Check, theme::GREEN.base), 28);
    theme::AddText(claimed, "text", Tr("TXT_ACH_CLAIMED"), 20).Tinted(theme::GREEN.ink);
    _claimedLabel = claimed.GetRect();
}

void AchievementUI::Initialize(AchievementsPanel& panel, ListedAchievement& achievement) {
    _panel = panel;
    _achievement = achievement;
    // Comes before anything is drawn, so an objective already reached is validated and the row
    // opens with its button live.
    achievement.CheckValidation();
    // The claim button's path contains this name, so it has to be the achievement's id and not the
    // name the row was made with.
    Object().SetName(achievement.Id());
    const Tier& tier = TierOf(achievement.objectiveRank);
    _badgePanel->SetColor(tier.color);
    _badgeIcon->SetSprite(achievement.icon);
    _rankLabel->SetText(Tr(tier.name));
    _descriptionLabel->SetText(achievement.GetDescription());
    _rewardAmountLabel->SetText(Tr("{0}积分", achievement.rewardedPoints));
    UpdateVisualState();
}

bool AchievementUI::Claimed() const {
    return _achievement->Claimed();
}

void AchievementUI::UpdateVisualState() {
    // At least 1, as it divides below. With an objective of 25, a count of 10 fills the bar to
    // 0.4, and 30 is shown as "25 / 25".
    const int objective = std::max(_achievement->GetObjective(), 1);
    const int done = std::clamp(_achievement->GetCurrentState(), 0, objective);
    _progress = static_cast<float>(done) / static_cast<float>(objective);
    _progressFill->SetValue(_progress);
    _progressFill->TextLabel().SetText(fmt::format("{} / {}", done, objective));
    const bool claimed = Claimed();
    const bool validated = _achievement->IsValidated();
    _claimedLabel->SetVisible(claimed);
    _progressObj->SetVisible(!claimed);
    _claimButton->SetVisible(!claimed);
    // An unreached objective shows a dead button beside its bar, a validated one a live button and
    // the glow, and a claimed one only the label.
    _claimButton->SetInteractable(validated);
    _glowBar->SetVisible(validated && !claimed);
}

float AchievementUI::PlaceOf(int index) const {
    // Rows run downwards from 0, so index 2 lies two heights and two gaps below the first.
    return -(HEIGHT + AchievementsPanel::SPACING) * static_cast<float>(index);
}

// Without snapping, this only notes the index, and the row stays put until AnimateToPosition. It
// returns the space one row takes, gap included.
float AchievementUI::SetIndex(int index, bool snapInPlace) {
    _currentIndex = index;
    if (snapInPlace) {
        // A tween still running would pull the row away from the place set next.
        _move.Kill();
        GetRect().SetAnchoredY(PlaceOf(index));
    }
    return HEIGHT + AchievementsPanel::SPACING;
}

void AchievementUI::AnimateToPosition() {
    const float target = PlaceOf(_currentIndex);
    // A distance of exactly FAR_DISTANCE still counts as near. Near moves slow down towards their
    // end, while far ones keep one speed.
    const bool near = std::abs(target - GetRect().AnchoredPosition().y) <= FAR_DISTANCE;
    // Ends the earlier tween first, so that two do not write the same coordinate.
    _move.Kill();
    _move = ui::TweenAnchoredY(*this, target, near ? NEAR_SECONDS : FAR_SECONDS)
                .Eased(near ? Ease::OutCirc : Ease::Linear);
}

void AchievementUI::Claim() {
    // A second tap, or one while the rows move, would land on a row it was not aimed at.
    if (Claimed() || _panel->IsSettling() || std::exchange(_claimTaken, true)) {
        return;
    }
    Object().SetSiblingIndex(0);
    _achievement->Claim();
    // Follows the claim, since it reads the claimed state that swaps the button for the label.
    UpdateVisualState();
    _panel->ClaimedItem(*this);
}

} // namespace game
