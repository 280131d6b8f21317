/*
 * Offers the buttons that lead on from an end screen and turns a tap into one of two signals,
 * Continued or Doubled. Build makes all three buttons, Show picks which are visible from the
 * reward and the offer, and Choose locks the group and fires. Build must come before Show, which
 * works on the buttons and the group.
 */
#include "match/flow/results/ContinueGroup.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/BaseGameManager.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

theme::Button& AddVideoButton(SceneObject& parent, std::string name, std::string text) {
    auto& button = theme::AddButton(parent, std::move(name), std::move(text), theme::GOLD);
    SceneObject& content = *button.TextLabel().Object().Parent();
    // The mark goes into the same container as the button's text, moved to the first place so that
    // it stands before the words.
    content.AddChild<RvIndicationElement>("price").Sized(40).Object().SetSiblingIndex(0);
    return button;
}

std::string RewardText(int amount) {
    // The icon is a sprite tag inside the text, so the label showing it has to read markup: 20
    // gives +20<sprite name=Crown> with the star road on.
    return fmt::format("+{}<sprite name={}>", amount,
                       OptimizationHelper::IsStarRoadEnabled() ? "Crown" : "Star");
}

void ContinueGroup::Build() {
    Sized(480, 140);
    _group = Object().Add<ui::CanvasGroup>(0.0f);
    // Invisible and deaf to taps until the fade in Show has finished.
    _group->SetInteractable(false);
    auto& row = theme::AddRow(*this, "buttons").At(ui::TOP);
    const bool beside = _offer == Offer::Beside;
    const float width = beside ? 232 : 344;
    _double = AddVideoButton(row, "double", "").Wide(width).Font(beside ? 24 : 30);
    _double->OnTap(this, [this] { Choose(Doubled); });
    _continue = theme::AddButton(row, "continue", Tr("TXT_RESULT_CONTINUE")).Wide(width);
    _continue->OnTap(this, [this] { Choose(Continued); });
    _decline = theme::AddTextButton(*this, "decline", Tr("TXT_RESULT_DECLINE"), WHITE).At(ui::BOTTOM);
    // Declining the video is the same as continuing, so it fires the same signal.
    _decline->OnTap(this, [this] { Choose(Continued); });
}

void ContinueGroup::Show(float delay) {
    const int reward = BaseGameManager::Instance->Reward();
    const bool beside = _offer == Offer::Beside;
    // A reward of 1 is doubled in the Beside offer, as 1 > 0, but not in Instead, where 1 > 1
    // fails and the plain continue stays. A reward of 0 is never doubled, nor is any while ranks
    // are disabled.
    const bool doubles = reward > (beside ? 0 : 1) && !Configs().generalConfig.DisableRank;
    const bool replaces = doubles && !beside;
    _double->SetText(Tr("TXT_RESULT_DOUBLE", reward));
    _double->SetVisible(doubles);
    _decline->SetVisible(replaces);
    _continue->SetVisible(!replaces);
    if (replaces) {
        AnalyticsController::Instance()->RVButtonDisplayed(AnalyticsController::RV_Double_XP);
    }
    ui::TweenAlpha(*_group, 1, 0.2f).Delay(delay).OnComplete(this, [this] { _group->SetInteractable(true); });
}

void ContinueGroup::Choose(Signal<>& choice) {
    // Locked before the signal fires, so that a second tap, on this button or another, cannot
    // choose again while the first is being handled.
    _group->SetInteractable(false);
    choice.Fire();
}

} // namespace game
