#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Buttons.h"

namespace game {

class CoinAnimScript;
class SpecialOfferTimer;

/// On the power-up upgrade page: coins for a video, a few times in a row, then a rest of some hours. The
/// amount follows the cheapest next upgrade, and the button goes once nothing is left to upgrade.
class CoinsDailyButton final : public RvButtonBase {
public:
    static constexpr std::string_view USES_KEY = "Kavrin.Optimization.UP.coinsUses";
    static constexpr std::string_view LAST_REWARD_KEY = "Kavrin.Optimization.UP.lastReward";

    /// `timer` shows the rest that is left.
    CoinsDailyButton(theme::Button& button, engine::ui::Label& timer) : _button(button), _timerText(timer) {}

    /// Coins that one video gives now; 0 when nothing is left to upgrade.
    static int GetCoins();
    /// Refreshes the amount, and whether the button rests.
    void Show();
    void CALLBACK_BUTTON_WatchRV();
    bool IsCoolingDown() const;
    /// Where the coins of each reward fly: the page's balance. Without one they are paid without a flight.
    void SetCoinsTarget(engine::SceneObject& target);

    /// While coins are on their way to the balance, which then waits for them.
    bool IsFlying() const { return _flying; }

    /// After each reward.
    engine::Signal<> Rewarded;
    /// The coins of a reward reached the balance.
    engine::Signal<> CoinsLanded;

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void SetupRV();
    void SetupCooldown();
    void OnRvWatched(bool rewarded);
    engine::DateTime CooldownEnd() const;
    void FlyCoins(int coins);
    void ShowResting(bool resting);

    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Label> _timerText;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::Ref<engine::SceneObject> _coinsTarget;
    engine::Ref<CoinAnimScript> _coinAnimScript;
    /// An hourglass that rocks on the button while it rests.
    engine::Ref<engine::ui::Image> _coinsIconEffect;
    engine::Tween _effectTween;
    bool _flying = false;
    std::string _id = "coin_mfzs";
};

} // namespace game
