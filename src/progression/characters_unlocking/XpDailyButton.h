#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Buttons.h"

#include <string_view>

namespace game {

class CoinAnimScript;
class SpecialOfferTimer;

/// The characters popup's video button: a slice of XP for a video or a ticket, a few times in a row, then a
/// rest of some hours. The slice grows with the rank. With the popup open, the XP also flies to the
/// character in progress and fills its stretch of the road.
class XpDailyButton final : public RvButtonBase {
public:
    static constexpr std::string_view USES_KEY = "Kavrin.Optimization.CU.xpUses";
    static constexpr std::string_view LAST_REWARD_KEY = "Kavrin.Optimization.CU.lastReward";
    static constexpr std::string_view PLACEMENT = "characters_unlocking_daily_xp";

    /// `timer` shows the rest that is left; the tokens fly over `flightLayer`.
    XpDailyButton(theme::Button& button, engine::ui::Label& timer, engine::SceneObject& flightLayer)
        : _button(button), _timerText(timer), _flightLayer(flightLayer) {}

    /// XP that one video gives at the current rank.
    static int GetXp();
    /// The moment the rest ends; long past for a fresh install or a date that cannot be read.
    static engine::DateTime CooldownEnd();
    static bool IsCoolingDown();

    /// Refreshes the amount, and whether the button rests.
    void Show();
    void CALLBACK_BUTTON_WatchRV();

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void SetupRV();
    void SetupCooldown();
    void OnRvWatched(bool rewarded);
    void FlyToTheCellInProgress();

    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Label> _timerText;
    engine::Ref<engine::SceneObject> _flightLayer;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::Ref<CoinAnimScript> _coinAnimScript;
};

} // namespace game
