/*
 * Shows one prize and pays it when the player claims it or shuts the window. Initialize borrows
 * the caller's Reward, which must stay in place until the claim, and runs the pop-in; taps count
 * only once that has ended. HidePanel starts the shrink and pays at once; when the shrink ends,
 * DeactivatePanel returns control to DailyRewardsPanel, which may hand over the next prize
 * straight away. DoubleAmount is the side path: its answer sets a flag on the same Reward before
 * the claim.
 */
#include "home/daily_rewards/RewardPanel.h"

#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/daily_rewards/DailyRewardsPanel.h"
#include "home/daily_rewards/DayIcon.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 PANEL_SIZE{440, 500};
constexpr float PRIZE_SIZE = 168;
const std::string VIDEO_PLACE = AnalyticsController::RV_Double_Daily_Reward;

} // namespace

void RewardPanel::Build() {
    Fill();
    _bg = theme::AddDim(Object(), "bg").Fill();
    _bgInitialColor = _bg->GetColor();
    _panel = theme::AddPanel(Object(), "panel", theme::PAPER, 32).Sized(PANEL_SIZE.x, PANEL_SIZE.y);
    theme::AddRibbon(*_panel, "ribbon", Tr("TXT_DAILY_REWARD_TITLE"), theme::GOLD).At(ui::TOP, {0, 30});
    theme::AddSunburst(*_panel, "rays", 380).At(0, 40);
    _icon = theme::AddReward(*_panel, "prize", {}, PRIZE_SIZE).At(0, 50);
    _amountLabel = theme::AddTitle(*_panel, "amount", "", 56).At(0, -70);
    _caption = theme::AddCaption(*_panel, "caption", "", 20).At(0, -112).Tinted(theme::MUTED);
    auto& buttons = theme::AddRow(*_panel, "buttons", 16).At(ui::BOTTOM, {0, 28});
    _doubleButton =
        theme::AddButton(buttons, "double", Tr("TXT_DAILY_REWARD_DOUBLE"), theme::PURPLE).Wide(196);
    _doubleButton->WithVideo().Font(26);
    _doubleButton->OnTap(this, &RewardPanel::DoubleAmount);
    _closeButton = theme::AddButton(buttons, "claim", Tr("TXT_DAILY_REWARD_CLAIM")).Wide(176);
    _closeButton->OnTap(this, &RewardPanel::HidePanel);
    // Shutting the window takes the prize as it stands: once the calendar has opened today, it is never lost.
    theme::AddCloseButton(*_panel).OnTap(this, &RewardPanel::HidePanel);
    _rvBtn = Object().Add<RvButtonDecorator>();
    SetVisible(false);
}

void RewardPanel::Initialize(Reward& reward) {
    _reward = &reward;
    _showingAnimationFinished = false;
    SetVisible(true);
    // The fade from the last showing may still run; left alive, its end would hide the window just
    // opened.
    _fade.Kill();
    _bg->SetColor(_bgInitialColor);
    _bg->GetRect().SetBlocksInput(true);
    _panel->Object().SetActive(true);
    _scale.Kill();
    _panel->Object().SetLocalScale(0);
    _scale = Tween::Scale(*_panel, 1, ANIMATION_DURATION).Eased(Ease::OutBack).OnComplete(this, [this] {
        EnableCloseButton();
    });
    _icon->SetSprite(DayIcon::PrizeSprite(reward, _firstCalendar));
    if (reward.IsSkin()) {
        _amountLabel->SetText("");
        _caption->SetText(Tr("TXT_DAILY_REWARD_SKIN"));
        ShowClaimButton();
    } else {
        // The prize may arrive already doubled: 25 then reads 50 and no second video is offered.
        // The amount field itself stays 25, as the doubling lives in the flag.
        _amountLabel->SetText(std::to_string(reward.DoubleAmount ? reward.amount * 2 : reward.amount));
        _caption->SetText(Tr("TXT_DAILY_REWARD_XP"));
        reward.DoubleAmount ? ShowClaimButton() : ShowBothButtons();
    }
}

void RewardPanel::ShowBothButtons() {
    _doubleButton->SetVisible(true);
    // Beside the video it is the plainer way, but never looks switched off.
    _closeButton->SetTone(theme::BLUE);
}

void RewardPanel::ShowClaimButton() {
    _doubleButton->SetVisible(false);
    _closeButton->SetTone(theme::GREEN);
}

void RewardPanel::DoubleAmount() {
    // _asking holds back a second request until the first has its answer.
    if (!_reward || _asking || !_showingAnimationFinished) {
        return;
    }
    _asking = true;
    AdAnswer answer = [this](bool earned) { OnDoubled(earned); };
    if (_firstCalendar) {
        StartRoutine(_rvBtn->HandleRvClick(this, std::move(answer), VIDEO_PLACE));
    } else {
        SDKManager::ShowVideo(VIDEO_PLACE, this, std::move(answer));
    }
}

void RewardPanel::OnDoubled(bool earned) {
    // Cleared on a refusal too, so the player can ask again.
    _asking = false;
    // A late answer, after the claim, doubles nothing.
    if (!earned || !_reward || !_showingAnimationFinished) {
        return;
    }
    _reward->DoubleAmount = true;
    _mainPanel.RememberDoubled(*_reward);
    _amountLabel->SetText(std::to_string(_reward->amount * 2));
    ShowClaimButton();
}

void RewardPanel::HidePanel() {
    // Taking the flag makes the claim work once per showing: a tap during the pop-in, or a second
    // tap during the shrink, stops here.
    if (!std::exchange(_showingAnimationFinished, false)) {
        return;
    }
    _scale.Kill();
    _panel->Object().SetLocalScale(1);
    _scale = Tween::Scale(*_panel, 0, ANIMATION_DURATION).Eased(Ease::InBack).OnComplete(this, [this] {
        DeactivatePanel();
    });
    // Paid before the 0.6 s shrink has ended, so Pay has already run when DeactivatePanel asks for
    // the calendar.
    AwardPrize();
}

void RewardPanel::AwardPrize() {
    // Emptied before Pay, so a video answer that comes after the claim finds no prize to double.
    Reward& reward = *std::exchange(_reward, nullptr);
    _mainPanel.Pay(reward);
}

void RewardPanel::DeactivatePanel() {
    // The dim fades as the calendar's own fades in, so that the home does not flash between the two.
    _panel->Object().SetActive(false);
    _bg->GetRect().SetBlocksInput(false);
    // The panel has to be inactive by now: a prize due at once activates it again through
    // Initialize, and that is how IsShowing below tells a new prize from the old window.
    _mainPanel.ShowDaysPanel();
    if (IsShowing()) {
        return; // a second prize is due at once: the window is back, over the same dim
    }
    _fade = ui::TweenAlpha(*_bg, 0, ANIMATION_DURATION).OnComplete(this, [this] {
        _bg->SetColor(_bgInitialColor);
        _bg->GetRect().SetBlocksInput(true);
        _panel->Object().SetActive(true);
        SetVisible(false);
    });
}

} // namespace game
