/*
 * Offers to make up for a missed day and reports the choice to DailyRewardsPanel. Initialize hides
 * the elements it is given and shows the offer; an earned video ends in FillMissingDay, and a
 * refusal, a closed window or an unearned video in ResetStreak. CloseScreen comes before either
 * call, so the hidden elements are active again when the calendar takes over.
 */
#include "home/daily_rewards/SkippedDayPanel.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/daily_rewards/DailyRewardsPanel.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void SkippedDayPanel::Build() {
    Fill();
    theme::AddDim(Object(), "dim").Fill();
    auto& card = theme::AddCard(Object(), "card", 420);
    // Shutting the offer refuses it.
    theme::AddCloseButton(card).OnTap(this, &SkippedDayPanel::RevertToInitialStreak);
    theme::AddIcon(card, "icon", theme::Emoji("📅"), 96);
    theme::AddHeading(card, "title", Tr("TXT_DAILY_REWARD_MISSED_TITLE"), 34);
    theme::AddParagraph(card, "label", Tr("TXT_DAILY_REWARD_MISSED"));
    theme::AddButton(card, "fill", Tr("TXT_DAILY_REWARD_FILL"), theme::PURPLE)
        .WithVideo()
        .Wide(300)
        .OnTap(this, &SkippedDayPanel::ShowAd);
    theme::AddTextButton(card, "restart", Tr("TXT_DAILY_REWARD_RESTART"))
        .OnTap(this, &SkippedDayPanel::RevertToInitialStreak);
    SetVisible(false);
}

void SkippedDayPanel::Initialize(std::vector<Ref<SceneObject>> hiddenElements) {
    _hiddenElements = std::move(hiddenElements);
    for (const Ref<SceneObject>& element : _hiddenElements) {
        element->SetActive(false);
    }
    SetVisible(true);
}

void SkippedDayPanel::ShowAd() {
    if (std::exchange(_asking, true)) {
        return;
    }
    SDKManager::ShowVideo(AnalyticsController::RV_Fill_Daily_Reward, this, [this](bool earned) {
        // Must be cleared first: RevertToInitialStreak does nothing while a video is being asked
        // for, so an unearned one would leave the offer standing.
        _asking = false;
        if (!IsShowing()) {
            return;
        }
        if (!earned) {
            RevertToInitialStreak();
            return;
        }
        CloseScreen();
        _rewardsPanel.FillMissingDay();
    });
}

void SkippedDayPanel::RevertToInitialStreak() {
    if (!IsShowing() || _asking) {
        return;
    }
    CloseScreen();
    _rewardsPanel.ResetStreak();
}

void SkippedDayPanel::CloseScreen() {
    // Each element ends active whatever it was before Initialize, so the list should hold just
    // those meant to show.
    for (const Ref<SceneObject>& element : _hiddenElements) {
        element->SetActive(true);
    }
    SetVisible(false);
}

} // namespace game
