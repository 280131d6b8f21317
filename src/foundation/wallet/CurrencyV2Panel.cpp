/*
 * Drives one currency's pill from two kinds of signal. A change of game state goes through
 * CheckAndShow, which slides the pill in or out or moves it into the match layout. A balance
 * change goes through UpdateCurrencyValue, which pops the pill in, flies sprites to it or just
 * punches the number. A requested flight arrives before its balance change and waits in
 * _pendingFlight, so that the number can count up from the old balance when the first sprite
 * lands. The slides all move _content, so a new movement starts by killing the one in progress.
 */
#include "foundation/wallet/CurrencyV2Panel.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/ports/StorePort.h"
#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec2;

constexpr Vec2 PILL_SIZE{136, 48};
constexpr float MARGIN = 16;
constexpr float GAP = 8;
/// Clear of the HUD's clock and ranking.
constexpr float IN_GAME_TOP = 304;
constexpr int HOME_ORDER = theme::POPUP_ORDER + 5;
constexpr int MATCH_ORDER = theme::SCREEN_ORDER + 5;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float POP_IN_SECONDS = 1.4f;
constexpr float COUNT_SECONDS = 0.55f;

// Both arrays are indexed by SlotOf, so they must keep the order coins, gems, tickets.
constexpr std::array ICONS{theme::CoinIcon, theme::GemIcon, theme::TicketIcon};
constexpr std::array REGISTERED{&CurrencyV2Panel::CoinsPanel, &CurrencyV2Panel::GemsPanel,
                                &CurrencyV2Panel::TicketsPanel};

int SlotOf(CurrencyType type) {
    // Other currencies give -1, which makes the at() lookups throw.
    return CurrencyTypeExtensions::GetSpiteIconKey(type);
}

GameState CurrentState() {
    return GameStateController::Instance()->CurrentState();
}

bool LeadsToStore() {
    return CurrentState() == GameState::Home && StorePort::Get().Exists() && FeatureManager::Config().Store &&
           OptimizationHelper::HasPlayed(Configs().storeConfig.FirstTimeAppearance);
}

} // namespace

void CurrencyV2Panel::Build() {
    _canvas = theme::AddCanvas(Object(), "canvas", HOME_ORDER);
    ui::Image& pill = theme::AddPatch(*_canvas, "pill", theme::GLASS, engine::FULLY_ROUND);
    _content = pill.Sized(PILL_SIZE.x, PILL_SIZE.y).At(ui::TOP_LEFT, OutSocket()).Hidden().GetRect();
    _value = pill.Object().AddChild<BalanceLabel>("balance", _currencyType, 26).Fill(6);
    _plusIcon = theme::AddRoundButton(pill, "store", engine::Figure::Plus, theme::GREEN, 32)
                    .At(ui::BOTTOM_RIGHT, {8, -8})
                    .OnTap(this, [] { StorePort::Get().OpenStore(GameState::Home, nullptr); })
                    .Object();
    _animScript = _canvas->Object().AddChild<CoinAnimScript>("flight", ICONS.at(SlotOf(_currencyType))());
}

void CurrencyV2Panel::OnCreate() {
    *REGISTERED.at(SlotOf(_currencyType)) = this;
    // Connected on creation and not dropped in OnDisable, so a disabled panel still takes note of
    // flights.
    CurrencyV2Controller::OnFlightRequested.Connect(this, &CurrencyV2Panel::PrepareFlight);
}

void CurrencyV2Panel::OnEnable() {
    // Balance changes are not heard while disabled, so the number may be out of date.
    _value->Show(Balance());
    GameStateController::Instance()->OnGameStateChange.Connect(this, &CurrencyV2Panel::CheckAndShow);
    CurrencyV2Controller::BalanceChanged(_currencyType)->Connect(this, &CurrencyV2Panel::UpdateCurrencyValue);
    if (ABTestLoader* loader = ABTestLoader::Instance(); loader && _currencyType == CurrencyType::Tickets) {
        loader->postConfigAction.Connect(this, [this, loader] {
            loader->postConfigAction.Disconnect(this);
            Object().SetActive(loader->ticketsConfig.BalanceOfUse(Balance()));
        });
    }
}

void CurrencyV2Panel::OnDisable() {
    if (GameStateController* state = GameStateController::Instance()) {
        state->OnGameStateChange.Disconnect(this);
    }
    CurrencyV2Controller::BalanceChanged(_currencyType)->Disconnect(this);
}

bool CurrencyV2Panel::AnyOnScreen() {
    return std::ranges::any_of(std::array{CoinsPanel, GemsPanel, TicketsPanel}, [](const auto& panel) {
        return panel && panel->_content && panel->_content->Object().IsActiveSelf();
    });
}

Vec2 CurrencyV2Panel::InSocket() const {
    // Slots 0, 1 and 2 form a row at x = 16, 160 and 304, with y = -24.
    return {MARGIN + static_cast<float>(SlotOf(_currencyType)) * (PILL_SIZE.x + GAP), -MARGIN - GAP};
}

Vec2 CurrencyV2Panel::InGameSocket() const {
    // In a match the slots form a column instead: y = -304, -360 and -416.
    return {MARGIN, -IN_GAME_TOP - static_cast<float>(SlotOf(_currencyType)) * (PILL_SIZE.y + GAP)};
}

Vec2 CurrencyV2Panel::OutSocket() const {
    // x = -136 - 16 = -152 puts the whole pill beyond the left edge, level with its place on the
    // home.
    return {-PILL_SIZE.x - MARGIN, InSocket().y};
}

void CurrencyV2Panel::CheckAndShow() {
    engine::Log::Debug("CheckAndShow {}  visible:{}", ToString(CurrentState()), _isVisible);
    switch (CurrentState()) {
    case GameState::Home:
        return Configs().rebornMainScreenConfig.IsEnable() ? Hide() : Show();
    case GameState::StarRoad:
    case GameState::DailyMissions:
        return Show();
    case GameState::Loading:
        return HideInstant();
    case GameState::HalfTimeSpin:
        return PrepareForMatch(InGameSocket());
    case GameState::Gameplay:
        // A panel shown during play jumps to its match row at its present x, then slides in after
        // half a second. The others fall through and hide.
        if (_showDuringGameplay) {
            PrepareForMatch({_content->AnchoredPosition().x, InGameSocket().y});
            Slide(InGameSocket(), Ease::OutBack).Delay(0.5f).OnComplete(this, [this] { _isShowing = true; });
            return;
        }
        [[fallthrough]];
    default:
        return Hide();
    }
}

void CurrencyV2Panel::Show() {
    // Ahead of the early return, so a pill that is already up loses the button when the state
    // moves from Home to StarRoad.
    _plusIcon->SetActive(LeadsToStore());
    if (_isVisible) {
        return;
    }
    // The opening gems come with the configuration, and a pop-in may have been cut short.
    if (!_pendingFlight) {
        _value->Show(Balance());
    }
    _canvas->SetSortOrder(HOME_ORDER);
    _content->SetVisible(true);
    if (std::exchange(_appearsInPlace, false)) {
        Tween::KillAll(_content->Object());
        _content->SetAnchoredPosition(InSocket());
        _isShowing = _isVisible = true;
        return;
    }
    _content->SetAnchoredPosition(OutSocket());
    // The flags wait for the end of the slide, which lets FlyIn tell a pill at rest from one still
    // moving.
    Slide(InSocket(), Ease::OutBack).OnComplete(this, [this] { _isShowing = _isVisible = true; });
}

void CurrencyV2Panel::Hide() {
    // Cleared at the start, so that a Show during the slide out brings the pill back.
    _isVisible = false;
    Slide(OutSocket(), Ease::OutQuad).OnComplete(this, [this] { OnHidden(); });
}

void CurrencyV2Panel::HideInstant() {
    // Left set, a load that ends on the home again would find the panel "visible" and never bring it back.
    _isVisible = false;
    _appearsInPlace = true;
    Tween::KillAll(_content->Object());
    _content->SetAnchoredPosition(OutSocket());
    OnHidden();
}

void CurrencyV2Panel::OnHidden() {
    _isShowing = false;
    _content->SetVisible(false);
}

void CurrencyV2Panel::PrepareForMatch(Vec2 position) {
    Tween::KillAll(_content->Object());
    _canvas->SetSortOrder(MATCH_ORDER);
    _plusIcon->SetActive(false);
    _content->SetVisible(true);
    _content->SetAnchoredPosition(position);
}

Tween CurrencyV2Panel::Slide(Vec2 to, Ease ease) {
    // Also cancels the slide back out that PopIn has waiting.
    Tween::KillAll(_content->Object());
    return ui::TweenAnchored(*_content, to, SLIDE_SECONDS).Eased(ease);
}

void CurrencyV2Panel::PrepareFlight(CurrencyType type, const RewardFlight& flight) {
    if (type == _currencyType) {
        // A negative amount keeps that of a flight still pending, or else 100, which PlayAnim
        // limits to 25. With 10 pending, -1 gives 10.
        const int amount = _pendingFlight ? _pendingFlight->spriteAmount : USUAL_SPRITE_AMOUNT;
        _pendingFlight = flight;
        _pendingFlight->spriteAmount = flight.spriteAmount < 0 ? amount : flight.spriteAmount;
    }
}

void CurrencyV2Panel::UpdateCurrencyValue(int /*value*/) {
    if (!_showDuringGameplay && CurrentState() == GameState::Gameplay) {
        PopIn();
    } else if (_pendingFlight) {
        FlyIn();
    } else {
        ShowBalanceWithPunch();
    }
}

void CurrencyV2Panel::PopIn() {
    const Vec2 away(OutSocket().x, InGameSocket().y);
    // From where it is when it is up already, so that a row of coins does not make it flicker.
    PrepareForMatch(_content->Object().IsActiveSelf() ? Vec2(_content->AnchoredPosition().x, away.y) : away);
    Slide(InGameSocket(), Ease::OutBack).OnComplete(this, [this] {
        _isShowing = true;
        ShowBalanceWithPunch();
    });
    // Not through Slide, which would kill the slide in just started. The pill is in at 0.2
    // seconds, leaves at 1.4 and is hidden at 1.6. Another change during play starts this over, as
    // PrepareForMatch kills both movements.
    ui::TweenAnchored(*_content, away, SLIDE_SECONDS).Delay(POP_IN_SECONDS).OnComplete(this, [this] {
        OnHidden();
    });
}

void CurrencyV2Panel::FlyIn() {
    const auto landed = [this] {
        _pendingFlight.reset();
        _value->CountTo(Balance(), COUNT_SECONDS);
        _value->Punch(0.15f, 0.1f);
        // One second lets the 0.55-second count finish before the pill goes back to what the state
        // asks for.
        After(
            1, [this] { CheckAndShow(); }, engine::TimeBase::Unscaled);
    };
    // Must run first: it brings the pill in where the state allows, and the delay below depends on
    // the _isShowing it leaves.
    CheckAndShow();
    const Vec2 source(_pendingFlight->fromPosition);
    // The 0.25-second delay outlasts a plain 0.2-second slide, so the target's position is read
    // once the pill has settled.
    _animScript->PlayAnim({
        .coinCount = _pendingFlight->spriteAmount,
        .startPos = source == Vec2(0) ? Vec2(engine::Screen::Size()) / 2.0f : source,
        .target = _value->TextLabel().Object(),
        .targetReachedCallback = landed,
        .delay = _isShowing ? 0 : 0.25f,
        .scaleFactor = _pendingFlight->spriteScaleFactor,
    });
}

void CurrencyV2Panel::ShowBalanceWithPunch() {
    _value->Show(Balance());
    _value->Punch(0.15f, 0.1f);
}

} // namespace game
