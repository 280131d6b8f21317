#pragma once

#include "progression/star_road/StarRoadRow.h"

namespace game {

namespace theme {
class Button;
}
class RvButtonDecorator;

/// A row whose prize is coins, gems or a character. A passed currency row offers its video bonus once; a road
/// character can be unlocked early for a video.
class StarRoadCellView final : public StarRoadRow {
public:
    static constexpr std::string_view RV_PLACEMENT = "out_mfzs";
    static constexpr std::string_view SKIN_PLACEMENT = "skin_mfzs";

    static bool IsBonusTaken(int index);

    void CALLBACK_BUTTON_RV();
    void CALLBACK_BUTTON_RVToGetSkin();

private:
    void BuildCard(engine::ui::Rect& card) override;
    void ShowPrize() override;
    void ShowPassed() override;
    void OnReached() override;

    bool HasCurrency() const { return Step().currencyPrize.quantity >= 1; }
    void SetPrizeRedeemed();
    void RvButtonCheck(bool enabled);
    void RedeemPrize();
    void RVWatched(bool rewarded);
    void SkinVideoWatched(bool watched);
    void ShowCelebration();

    engine::Ref<engine::ui::CanvasGroup> _prizeGroup;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _amount;
    engine::Ref<engine::ui::Image> _check;
    engine::Ref<theme::Button> _bonus;
    engine::Ref<engine::ui::Image> _bonusCheck;
    engine::Ref<theme::Button> _unlock;
    engine::Ref<RvButtonDecorator> _rv;
};

} // namespace game
