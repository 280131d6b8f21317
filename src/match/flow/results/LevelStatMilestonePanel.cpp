/*
 * Shows the goal reached in a popup, offers a reward for it, and leaves for the next screen once
 * it is claimed. Initialize adds its widgets to the card on every call, so it is meant to run once
 * per panel. Both buttons end in Claim, the plain one at once and the video one when its video has
 * been earned; Claim lets only the first of them through.
 */
#include "match/flow/results/LevelStatMilestonePanel.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/results/Confetti.h"
#include "match/flow/results/ContinueGroup.h"
#include "match/flow/results/LevelStat.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void LevelStatMilestonePanel::Build() {
    Hidden();
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_MILESTONE_TITLE"), theme::GOLD);
    _rvBtn = Object().Add<RvButtonDecorator>();
}

void LevelStatMilestonePanel::Initialize(const LevelStat& stat) {
    AddAchievement(stat);
    AddOffer();
    // The card is filled before it is shown, so the popup opens with its full content.
    SetVisible(true);
    _popup->OpenGuarded();
    Object().AddChild<Confetti>("confetti").Burst();
}

void LevelStatMilestonePanel::AddAchievement(const LevelStat& stat) {
    theme::AddReward(_popup->Card(), "badge", stat.badgeIcon, 160);
    auto& deed = theme::AddColumn(_popup->Card(), "deed", 0);
    theme::AddText(deed, "action", Tr(stat.actionText), 24);
    theme::AddTitle(deed, "amount", std::to_string(stat.CurrentAmount), 64);
    theme::AddHeading(deed, "items", Tr(stat.itemsText) + "!", 28);

    auto& share = theme::AddListRow(_popup->Card(), "share", 52).Aligned(ui::CENTER);
    share.SetSpacing(Vec2(8));
    theme::AddText(share, "betterThan", Tr("TXT_STAT_BETTER_THAN"), 20);
    // Rounded in the same way as the figure on LevelStatsPanel, so both show the same percentage.
    theme::AddHeading(share, "percent", fmt::format("{}%", RoundToInt(stat.BetterThanPercent())), 28)
        .Tinted(theme::PURPLE.base);
    theme::AddText(share, "ofPlayers", Tr("TXT_STAT_OF_PLAYERS"), 20);
}

void LevelStatMilestonePanel::AddOffer() {
    const bool pays = !Configs().generalConfig.DisableRank;
    _rewardAmountLabel = theme::AddTitle(_popup->Card(), "reward", RewardText(_claimAmount), 48);
    // With DisableRank set, the amount and the video button are hidden and the other button reads
    // as a plain continue. The label is still created, because Claim writes to it.
    _rewardAmountLabel->SetVisible(pays);
    auto& buttons = theme::AddRow(_popup->Card(), "buttons");
    AddVideoButton(buttons, "double", "×2")
        .Wide(168)
        .OnTap(this, &LevelStatMilestonePanel::CALLBACK_DoubleButton)
        .SetVisible(pays);
    theme::AddButton(buttons, "continue", Tr(pays ? "TXT_MILESTONE_CLAIM" : "TXT_RESULT_CONTINUE"))
        .Wide(232)
        .OnTap(this, &LevelStatMilestonePanel::CALLBACK_ClaimButton);
}

void LevelStatMilestonePanel::CALLBACK_ClaimButton() {
    // A ticket on its way has already paid for the double.
    if (!_rvBtn->IsHandleInProgress()) {
        Claim(1);
    }
}

void LevelStatMilestonePanel::CALLBACK_DoubleButton() {
    // Without an earned video nothing is claimed and the popup stays open, so both ways remain.
    const auto onComplete = [this](bool earned) {
        if (earned) {
            Claim(2);
        }
    };
    StartRoutine(_rvBtn->HandleRvClick(this, onComplete, AnalyticsController::RV_EndLevelStatDouble));
}

void LevelStatMilestonePanel::Claim(int multiplier) {
    // The first call finds false and leaves true behind; a later one returns here. Without this, a
    // tap and a finished video could pay twice and multiply the amount again.
    if (std::exchange(_isClaimed, true)) {
        return;
    }
    _popup->Group().SetInteractable(false);
    _claimAmount *= multiplier;
    // The label shows the final sum, 100 or 200, before the fade; the reward is added before the
    // screen is left.
    _rewardAmountLabel->SetText(RewardText(_claimAmount));
    RanksPort::Get().AddXpReward(_claimAmount, "level_stat_milestone", 0);
    BaseUIManager::BaseInstance->FadeToLoad();
}

} // namespace game
