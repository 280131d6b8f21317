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
    _button->OnTap(this, &CoinsDailyButton::CALLBACK_BUTTON_WatchRV);
}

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
    _button->SetInteractable(true);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(_id, true);
}

void CoinsDailyButton::SetupCooldown() {
    _timerText->SetVisible(true);
    _button->SetInteractable(false);
    _timer->Initialize(
        CooldownEnd(), this, [this] { SetupRV(); }, false);
}

void CoinsDailyButton::CALLBACK_BUTTON_WatchRV() {
    if (!IsCoolingDown()) {
        StartRoutine(HandleRvClick(
            this, [this](bool rewarded) { OnRvWatched(rewarded); }, _id));
    }
}

void CoinsDailyButton::OnRvWatched(bool rewarded) {
    if (!rewarded) {
        return;
    }
    const int uses = Preferences::GetInt(USES_KEY) + 1;
    const int coins = GetCoins();
    if (uses >= Configs().upgradablePowerupsConfig.DailyCoinsMaxUses) {
        SavedDateTime::Write(LAST_REWARD_KEY, DateTime::Now());
        Preferences::SetInt(USES_KEY, 0);
        SetupCooldown();
    } else {
        Preferences::SetInt(USES_KEY, uses);
    }
    CurrencyV2Controller::AddReward({coins, CurrencyType::Coins}, _id);
    FlyCoins(coins);
    Rewarded.Fire();
}

/// On the screen's own canvas, so that the list's clipping does not cut the flight short.
void CoinsDailyButton::SetCoinsTarget(SceneObject& target) {
    _coinsTarget = target;
    SceneObject* root = &target;
    for (SceneObject* above = root; above; above = above->Parent()) {
        if (const ui::Canvas* canvas = above->Get<ui::Canvas>(); canvas && canvas->IsRoot()) {
            root = above;
        }
    }
    _coinAnimScript = root->AddChild<CoinAnimScript>("dailyCoinsFlight", theme::CoinIcon()).Fill();
}

/// Four icons a coin, as many as a burst holds.
void CoinsDailyButton::FlyCoins(int coins) {
    if (_coinAnimScript && _coinsTarget) {
        _coinAnimScript->PlayAnim({.coinCount = 4 * coins,
                                   .startPos = _button->GetRect().ScreenCenter(),
                                   .target = _coinsTarget,
                                   .shakeTarget = true});
    }
}

} // namespace game
