/*
 * Runs the page where coins buy power-up levels. BuildBody makes the counter, a fixed set of rows
 * and the video button once; each opening then goes through Opened, which sets the game state and
 * has RefreshView hand the rows to the active power-ups. Wallet changes reach the page by signal
 * and refresh the counter and the prices while coins from the video are held back until they land.
 * There are two ways out: Hide returns to the state given at opening, while the footer's close
 * leaves the state to the next screen.
 */
#include "progression/powerups/UpgradablePowerupsPopupController.h"
#include "progression/store/StoreNavigator.h"

#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/footer/FooterController.h"
#include "progression/powerups/CoinsDailyButton.h"
#include "progression/powerups/UpgradablePowerupView.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

using enum PowerUpType;

// This order decides both which row a power-up gets and how many rows BuildBody makes.
constexpr std::array DISPLAY_ORDER{Magnet, Shrink, Speed, Bigger, MoreTime};
constexpr float ROW_WIDTH = 508;
constexpr float VIDEO_POP_DELAY = 0.5f;
/// Once the rows have started to pop in, the list moves down to the upgrades that the coins pay for.
constexpr float SCROLL_DELAY = 0.3f;
constexpr float SCROLL_SECONDS = 0.25f;
/// Normalised, 1 at the top: where Speed and the rows below it show, and the very bottom.
constexpr float SPEED_POSITION = 0.25f;
constexpr float MORE_TIME_POSITION = 0;

} // namespace

UpgradablePowerupsPopupController::UpgradablePowerupsPopupController(bool footerLayout)
    : FooterPage(Tr("TXT_POWERUPS_TITLE"), theme::PURPLE), _footerLayout(footerLayout) {}

std::vector<PowerUpType> UpgradablePowerupsPopupController::ShownOrder() {
    std::vector<PowerUpType> shown;
    for (const PowerUpType type : DISPLAY_ORDER) {
        const UpgradablePowerup* record = UpgradablePowerupsController::GetPowerUp(type);
        // Inactive power-ups are left out rather than leaving a gap, so those after them move up a
        // row.
        if (record && record->IsActive()) {
            shown.push_back(type);
        }
    }
    return shown;
}

void UpgradablePowerupsPopupController::BuildBody(ui::Rect& body) {
    Instance = this;
    // The counter has to exist before BuildVideoButton, which makes it the target of the coins
    // that fly from the video button.
    _coins = theme::AddCounter(HeaderLeft(), "coins", theme::CoinIcon()).Wide(116).At(ui::LEFT);
    StoreNavigator::AddTo(_coins->Object());
    _scroll = theme::AddScroll(body, "rows", ui::VERTICAL, 12, {16, 8, 16, 8});
    // A row is made for each possible power-up, active or not, and is not yet tied to one.
    // RefreshView binds them by position and hides the rest, so a change in the active set needs
    // no rebuilding.
    for (std::size_t i = 0; i < DISPLAY_ORDER.size(); ++i) {
        _powerups.push_back(_scroll->GetContent()
                                .Object()
                                .AddChild<UpgradablePowerupView>(fmt::format("slot{}", i))
                                .Wide(ROW_WIDTH));
    }
    BuildVideoButton(_scroll->GetContent());
    CurrencyV2Controller::OnCoinsBalanceChanged.Connect(this,
                                                        &UpgradablePowerupsPopupController::OnCoinsChanged);
    // The wallet says when the badge may be stale; only the page knows the answer.
    FoundationEvents::CoinsBadgeStale.Connect(this, [] {
        NotificationListener::Raise(badge::POWERUP_UPGRADABLE, UpgradablePowerupsController::CanUpgrade());
    });
}

/// Under the last row, so that it is near the prices that it helps to pay.
void UpgradablePowerupsPopupController::BuildVideoButton(SceneObject& rows) {
    _rvButton = theme::AddRect(rows, "video").Sized(300, 96);
    auto& button = theme::AddButton(*_rvButton, "coins", "", theme::GOLD).Sized(260, 68).Font(28).WithVideo();
    button.At(ui::TOP);
    auto& timer = theme::AddWorldText(*_rvButton, "timer", "", 18).Wide(300).Tall(24).At(ui::BOTTOM);
    _coinsDaily = button.Object().Add<CoinsDailyButton>(button, timer);
    _coinsDaily->SetCoinsTarget(_coins->Object());
    // Once a reward is given the button is shown anew, which refreshes its offer.
    _coinsDaily->Rewarded.Connect(this, [this] { _coinsDaily->Show(); });
    // The balance is read when the coins land, since OnCoinsChanged leaves the counter alone
    // during the flight.
    _coinsDaily->CoinsLanded.Connect(this, [this] { _coins->SetValue(CurrencyV2Controller::Coins()); });
}

void UpgradablePowerupsPopupController::Show(GameState from) {
    PopIn();
    Opened(from);
}

void UpgradablePowerupsPopupController::Show(GameState from, int dir) {
    _footerLayout ? SlideIn(dir) : PopIn();
    Opened(from);
}

void UpgradablePowerupsPopupController::Opened(GameState from) {
    // Only Hide reads this; CALLBACK_BUTTON_Close does not return to it.
    _from = from;
    GameStateController::Instance()->SetCurrentState(GameState::UpgradablePowerupsPopup);
    PopVideoButton();
    // The routine of an earlier opening is stopped before its handle is overwritten, so opening
    // the page twice in a row does not leave two running.
    _crossPromotion.Stop();
    _crossPromotion = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    RefreshView();
    OptimizationCustomEventTrackerWrapper::TrackShowEvent("upgradable_powerups-popup", false);
}

void UpgradablePowerupsPopupController::PopVideoButton() {
    SceneObject& button = _rvButton->Object();
    // A closing shrink or a shake may still be running and would fight the pop-in. Killing a shake
    // midway can leave the button tilted, hence the rotation reset.
    Tween::KillAll(button);
    button.SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::Scale(button, 1, 0.3f).From(0).Delay(VIDEO_POP_DELAY).Eased(Ease::OutBack);
}

void UpgradablePowerupsPopupController::CALLBACK_BUTTON_Close(int dir) {
    _crossPromotion.Stop();
    Tween::Scale(_rvButton->Object(), 0, FooterLayout::FADE_SECONDS);
    // The screen that opens next sets the state; should none have, the home is in front again.
    SlideOut(dir, [] {
        GameStateController& states = *GameStateController::Instance();
        // The check runs after the slide. If another screen has set its own state by then, setting
        // Home here would overwrite it.
        if (states.CurrentState() == GameState::UpgradablePowerupsPopup) {
            states.SetCurrentState(GameState::Home);
        }
    });
}

void UpgradablePowerupsPopupController::Hide() {
    _crossPromotion.Stop();
    Tween::Scale(_rvButton->Object(), 0, FooterLayout::FADE_SECONDS);
    PopOut();
    // Unlike the footer's close, this sets the state at once, without waiting for the pop-out to
    // end.
    GameStateController::Instance()->SetCurrentState(_from);
}

void UpgradablePowerupsPopupController::OnCloseTapped() {
    if (_footerLayout && FooterController::Instance) {
        // The tab and the page agree: the footer slides the page out, and Play brings the home back.
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        Hide();
    }
}

void UpgradablePowerupsPopupController::RefreshView() {
    const std::vector<PowerUpType> shown = ShownOrder();
    for (std::size_t slot = 0; slot < _powerups.size(); ++slot) {
        UpgradablePowerupView& view = *_powerups[slot];
        // Visibility is set both ways, so a row hidden at one refresh comes back when more
        // power-ups are active at the next.
        view.SetVisible(slot < shown.size());
        if (slot < shown.size()) {
            // The rows pop in one after another: slot 0 waits 0.2 seconds, slot 2 waits 0.2 + 0.1
            // * 2 = 0.4.
            const float delay = FIRST_ROW_DELAY + ROW_DELAY_STEP * static_cast<float>(slot);
            view.RefreshView(
                *UpgradablePowerupsController::GetPowerUp(shown[slot]), [this] { NotEnoughCoinsAnim(); },
                delay);
        }
    }
    // A scroll left from the last refresh would pull the list away from the top again, so it is
    // killed before the position is set and a new one may start.
    _scrollMotion.Kill();
    _scroll->SetNormalizedPosition(ui::VERTICAL, 1);
    ScrollToAffordable();
    _coins->SetValue(CurrencyV2Controller::Coins());
    _coinsDaily->Show();
}

/// A power-up at its last level costs -1, which any balance covers.
void UpgradablePowerupsPopupController::ScrollToAffordable() {
    const auto covered = [](PowerUpType type) {
        const UpgradablePowerup* record = UpgradablePowerupsController::GetPowerUp(type);
        return record && CurrencyV2Controller::Coins() >= record->GetNextUpgradeCost();
    };
    // Speed is asked first, as its position is higher up the list. With 250 coins, a Speed level
    // at 300 and a MoreTime level at 200, the list goes to the bottom; with 300 coins it stops at
    // 0.25. When neither is covered it stays at the top.
    if (covered(Speed) || covered(MoreTime)) {
        const float position = covered(Speed) ? SPEED_POSITION : MORE_TIME_POSITION;
        _scrollMotion = ui::TweenScroll(*_scroll, position, SCROLL_SECONDS).Delay(SCROLL_DELAY);
    }
}

void UpgradablePowerupsPopupController::OnCoinsChanged(int coins) {
    // Coins on their way from the video button count once they arrive.
    if (!_coinsDaily->IsFlying()) {
        _coins->SetValue(coins);
    }
    // The prices follow the real balance even while coins are in flight, so a row may become
    // affordable before the counter shows it. Hidden rows are refreshed too.
    for (const Ref<UpgradablePowerupView>& view : _powerups) {
        view->RefreshUpgradeButton();
    }
    // Its amount follows the cheapest upgrade; a hidden page refreshes it as it opens.
    if (IsShown() && _coinsDaily->Object().IsActiveSelf()) {
        _coinsDaily->Show();
    }
}

void UpgradablePowerupsPopupController::NotEnoughCoinsAnim() {
    SceneObject& button = _rvButton->Object();
    // Repeated presses restart the shake from a straight button at full size, so the swelling does
    // not build up.
    Tween::KillAll(button);
    button.SetLocalScale(1);
    button.SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::Scale(button, 1.3f, 0.3f);
    Tween::PunchRotation(button, {0, 15, 0}, 0.5f, 20, 2);
    // The growth takes 0.3 seconds and the punch 0.5, so the button shrinks back only when both
    // are over, and the whole shake lasts 0.7.
    After(0.5f, [this] {
        Tween::Scale(_rvButton->Object(), 1, 0.2f).OnComplete(this, [this] {
            _rvButton->Object().SetLocalScale(1);
        });
    });
}

std::vector<const UpgradablePowerupView*> UpgradablePowerupsPopupController::Rows() const {
    std::vector<const UpgradablePowerupView*> rows;
    for (const Ref<UpgradablePowerupView>& view : _powerups) {
        // This asks for the row's own active flag, so the answer is the same while the page itself
        // is hidden.
        if (view->Object().IsActiveSelf()) {
            rows.push_back(&*view);
        }
    }
    return rows;
}

} // namespace game
