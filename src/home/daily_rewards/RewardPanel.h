#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/daily_rewards/Reward.h"

namespace game {

class DailyRewardsPanel;
class RvButtonDecorator;

namespace theme {
class Button;
}

/// The window that hands over one day's prize: it pops up, offers to double an XP prize for a video (or a
/// ticket, where the calendar allows them), and pays on the claim, once per showing.
class RewardPanel final : public engine::ui::Placeable<RewardPanel> {
public:
    /// Of the pop in and out, in seconds.
    static constexpr float ANIMATION_DURATION = 0.6f;

    /// `firstCalendar`: the doubling may spend a ticket in place of a video, and XP shows a crown while the
    /// star road pays crowns for it.
    RewardPanel(DailyRewardsPanel& mainPanel, bool firstCalendar)
        : _mainPanel(mainPanel), _firstCalendar(firstCalendar) {}

    void Initialize(Reward& reward);
    /// The claim: pays and goes.
    void HidePanel();
    void DoubleAmount();
    /// Its dim may still be fading behind the calendar; the window itself is gone by then.
    bool IsShowing() const { return Object().IsActive() && _panel->Object().IsActive(); }

private:
    void Build() override;
    void EnableCloseButton() { _showingAnimationFinished = true; }
    void AwardPrize();
    void DeactivatePanel();
    void ShowBothButtons();
    void ShowClaimButton();
    void OnDoubled(bool earned);

    DailyRewardsPanel& _mainPanel;
    bool _firstCalendar;
    Reward* _reward = nullptr;
    bool _showingAnimationFinished = false;
    bool _asking = false;
    engine::Ref<engine::ui::Image> _bg;
    engine::Color _bgInitialColor;
    engine::Ref<engine::ui::Image> _panel;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _amountLabel;
    engine::Ref<engine::ui::Label> _caption;
    engine::Ref<theme::Button> _closeButton;
    engine::Ref<theme::Button> _doubleButton;
    engine::Ref<RvButtonDecorator> _rvBtn;
    engine::Tween _scale;
    engine::Tween _fade;
};

} // namespace game
