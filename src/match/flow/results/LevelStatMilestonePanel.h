#pragma once

#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Popup.h"

namespace game {

struct LevelStat;

/// Celebrates a statistic's goal. Its reward is paid once, doubled for a video, and the way home goes on.
class LevelStatMilestonePanel final : public ui::Placeable<LevelStatMilestonePanel> {
public:
    void Initialize(const LevelStat& stat);
    void CALLBACK_ClaimButton();
    void CALLBACK_DoubleButton();

private:
    void Build() override;
    void AddAchievement(const LevelStat& stat);
    void AddOffer();
    void Claim(int multiplier);

    int _claimAmount = 100;
    bool _isClaimed = false;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<ui::Label> _rewardAmountLabel;
    engine::Ref<RvButtonDecorator> _rvBtn;
};

} // namespace game
