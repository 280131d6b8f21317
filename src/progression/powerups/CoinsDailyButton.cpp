/*
 * Runs a button that pays coins for a watched video, up to a set number of times, and then rests
 * for some hours. Show picks between the tappable state of SetupRV and the resting state of
 * SetupCooldown, going by the time of the last full round, which is kept in storage together with
 * the count of uses. A finished video comes back through OnRvWatched, which updates that storage,
 * pays the wallet and starts the flight of coins. The flying flag goes up before the payment and
 * comes down as the flight reaches its target.
 */
#include "progression/powerups/CoinsDailyButton.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

struct Step {
    int cheapestUpgrade;
    int coins;
};

/// The usual prices, each with a round amount; any other price gives a tenth of itself.
constexpr std::array<Step, 6> STEPS{
    {{50, 25}, {150, 50}, {300, 100}, {1000, 250}, {5000, 500}, {25000, 1000}}};

} // namespace

// A negative minimum means that no upgrade is left and becomes 0, on which Show switches the
// button off. The table needs an exact price: 150 gives 50 coins, while 200 is not listed and
// gives 200 / 10 = 20.
int CoinsDailyButton::GetCoins() {
    const int cheapest = UpgradablePowerupsController::GetMinimumRequiredCoins();
    if (cheapest < 0) {
        return 0;
    }
    const auto step = std::ranges::find(STEPS, cheapest, &Step::cheapestUpgrade);
    return step != STEPS.end() ? step->coins : cheapest / 10;
}

void CoinsDailyButton::OnCreate() {
    _timer = _timerText->Object().Add<SpecialOfferTimer>(*_timerText);
    _coinsIconEffect = theme::AddIcon(*_button, "resting", theme::Emoji("⏳"), 34).At(ui::TOP_RIGHT, {2, 6});
    _coinsIconEffect->SetVisible(false);
    _button->OnTap(this, &CoinsDailyButton::CALLBACK_BUTTON_WatchRV);
}

// Worked out anew from the stored moment at each call, so a changed number of hours also moves a
// rest that has already begun.
DateTime CoinsDailyButton::CooldownEnd() const {
    return SavedDateTime::Read(LAST_REWARD_KEY)
        .AddHours(Configs().upgradablePowerupsConfig.DailyCoinsCooldownInHours);
}

bool CoinsDailyButton::IsCoolingDown() const {
    return CooldownEnd() > DateTime::Now();
}

void CoinsDailyButton::Show() {
    const int coins = GetCoins();
    if (coins == 0) {
        Object().SetActive(false);
        return;
    }
    _button->SetText("+" + Currency_Data(coins, CurrencyType::Coins).ToString());
    IsCoolingDown() ? SetupCooldown() : SetupRV();
}

void CoinsDailyButton::SetupRV() {
    _timerText->SetVisible(false);
    ShowResting(false);
    _button->SetInteractable(true);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(_id, true);
}

void CoinsDailyButton::SetupCooldown() {
    _timerText->SetVisible(true);
    ShowResting(true);
    _button->SetInteractable(false);
    // SetupRV goes along as the callback, so that the button can become tappable again without
    // another call of Show.
    _timer->Initialize(
        CooldownEnd(), this, [this] { SetupRV(); }, false);
}

void CoinsDailyButton::CALLBACK_BUTTON_WatchRV() {
    // The clock is asked again at the tap, whatever state the button was last put in.
    if (!IsCoolingDown()) {
        StartRoutine(HandleRvClick(
            this, [this](bool rewarded) { OnRvWatched(rewarded); }, _id));
    }
}

void CoinsDailyButton::OnRvWatched(bool rewarded) {
    if (!rewarded) {
        return;
    }
    // The stored count stays below the maximum: with a maximum of 3 and 2 stored, this video makes
    // 3, starts the rest and puts the count back to 0.
    const int uses = Preferences::GetInt(USES_KEY) + 1;
    const int coins = GetCoins();
    if (uses >= Configs().upgradablePowerupsConfig.DailyCoinsMaxUses) {
        // Written before SetupCooldown, which reads this moment back through CooldownEnd.
        SavedDateTime::Write(LAST_REWARD_KEY, DateTime::Now());
        Preferences::SetInt(USES_KEY, 0);
        SetupCooldown();
    } else {
        Preferences::SetInt(USES_KEY, uses);
    }
    // The balance is told to wait before the wallet tells it of the coins.
    _flying = static_cast<bool>(_coinAnimScript && _coinsTarget);
    CurrencyV2Controller::AddReward({coins, CurrencyType::Coins}, _id);
    FlyCoins(coins);
    Rewarded.Fire();
}

/// On the screen's own canvas, so that the list's clipping does not cut the flight short.
void CoinsDailyButton::SetCoinsTarget(SceneObject& target) {
    _coinsTarget = target;
    SceneObject* root = &target;
    // Climbs to the very top without stopping at the first match, so the outermost root canvas
    // wins. With none above, the target itself holds the flight.
    for (SceneObject* above = root; above; above = above->Parent()) {
        if (const ui::Canvas* canvas = above->Get<ui::Canvas>(); canvas && canvas->IsRoot()) {
            root = above;
        }
    }
    _coinAnimScript = root->AddChild<CoinAnimScript>("dailyCoinsFlight", theme::CoinIcon()).Fill();
}

void CoinsDailyButton::ShowResting(bool resting) {
    // The rocking loops forever, so it has to be stopped before the icon is set upright, or it
    // would go on turning it.
    _effectTween.Kill();
    _coinsIconEffect->SetVisible(resting);
    _coinsIconEffect->Object().SetLocalRotation(Quat(1, 0, 0, 0));
    if (resting) {
        _effectTween = Tween::LocalRotate(_coinsIconEffect->Object(), {0, 0, 14}, 0.6f)
                           .From(TweenValue(Vec3(0, 0, -14)))
                           .Loops(FOREVER, Loop::Yoyo);
    }
}

/// Four icons a coin, as many as a burst holds. The balance waits for the first of them.
void CoinsDailyButton::FlyCoins(int coins) {
    // The same two conditions decided the flying flag in OnRvWatched, so without a flight it is
    // already false and the landing is reported at once.
    if (!_coinAnimScript || !_coinsTarget) {
        CoinsLanded.Fire();
        return;
    }
    _coinAnimScript->PlayAnim({.coinCount = 4 * coins,
                               .startPos = _button->GetRect().ScreenCenter(),
                               .target = _coinsTarget,
                               .shakeTarget = true,
                               .targetReachedCallback = Guarded(this, [this] {
                                   // Lowered before the signal, so that a listener asking IsFlying
                                   // already hears that nothing is on its way.
                                   _flying = false;
                                   CoinsLanded.Fire();
                               })});
}

} // namespace game
