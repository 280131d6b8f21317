/*
 * Runs the popup that holds back a pressed Play until the player takes a special mode for a video
 * or declines it. Show stores the start callback, opens the offer window and plays the entrance; a
 * filled _callback means that the offer is still unanswered. Both answers take it out with
 * std::exchange, so only the first one starts a match. The paid way hands it to StartSpecialMatch,
 * while the free way calls it directly and then waits in AwaitRefusal. Close tidies up and gives
 * the game state back to Home.
 */
#include "liveops/special_mode/RvForSpecialModePopupController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "liveops/special_mode/SpecialModePreview.h"
#include "liveops/special_mode/SpecialModeStart.h"
#include "liveops/special_mode/SpecialModeWindow.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.35f;
/// The free way comes a moment after the offer, so that the offer is read first.
constexpr float DECLINE_DELAY = 2.5f;
constexpr float PREVIEWS_HEIGHT = 320;

// Without a GameStateController the change is simply dropped.
void SetState(GameState state) {
    if (GameStateController* states = GameStateController::Instance()) {
        states->SetCurrentState(state);
    }
}

} // namespace

void RvForSpecialModePopupController::OnCreate() {
    // SpecialModeOfferAdapter finds the popup through this reference; while it is empty, TryShow
    // answers false.
    Instance = *this;
}

void RvForSpecialModePopupController::Build() {
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    _rvBtn = Object().Add<RvButtonDecorator>();
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_SPECIAL_MODE"), theme::PURPLE);
    ui::Stack& card = _popup->Card();
    theme::AddText(card, "headline", Tr("TXT_SPECIAL_MODE_HEADLINE")).Wrapped().Sized(400, 60);
    ui::Rect& previews =
        theme::AddRect(card, "previews").Sized(SpecialModePreview::PICTURE.x, PREVIEWS_HEIGHT);
    // One preview for each mode, in the order of Modes(), since ShowPreview picks them by
    // position. GameModeManager::Instance must exist by now.
    for (const SpecialMode& mode : SpecialModeWindow::Modes()) {
        const GameModeParameters& parameters = GameModeManager::Instance->GetModeWithId(mode.modeId);
        _previews.emplace_back(
            previews.Object().AddChild<SpecialModePreview>(std::string(mode.modeId), parameters));
    }
    _particles = theme::AddRect(previews, "particles").Free().Object();
    for (const auto& [x, y, size] : {std::tuple(-176.0f, 150.0f, 34.0f), {174, 130, 28}, {182, 36, 22}}) {
        ui::Image& sparkle =
            theme::AddIcon(*_particles, "sparkle", theme::Glyph(Figure::Sparkle, theme::GOLD.light), size)
                .At(x, y);
        // Each sparkle shrinks to 0.4 in 0.7 s and grows back, without end. Enter scales their
        // parent instead, so the two tweens do not fight over one scale.
        Tween::Scale(sparkle, 0.4f, 0.7f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    }
    _timer = AddCountdownRow(card, 12, 32, 28);
    BuildButtons(card);
    _popup->SetVisible(false);
}

void RvForSpecialModePopupController::BuildButtons(ui::Stack& card) {
    _watch = theme::AddButton(card, "watch", Tr("TXT_SPECIAL_MODE_PLAY")).Sized(300, 84).WithVideo();
    // The icon's own image is switched off, but its object stays as the parent of the price
    // element, which takes its place.
    _watch->Icon().SetEnabled(false);
    _watch->Icon().Object().AddChild<RvIndicationElement>("price");
    _watch->OnTap(this, &RvForSpecialModePopupController::CALLBACK_BUTTON_WatchRv);
    _decline = theme::AddTextButton(card, "decline", Tr("TXT_RESULT_DECLINE"))
                   .OnTap(this, &RvForSpecialModePopupController::CALLBACK_BUTTON_Skip);
}

bool RvForSpecialModePopupController::IsShown() const {
    return _popup->Object().IsActiveSelf();
}

void RvForSpecialModePopupController::Show(std::function<void()> callback) {
    SetState(GameState::RVforSpecialMode);
    // A wait left over from an earlier "no thanks" could otherwise call Close on the popup now
    // opening.
    _refusal.Stop();
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    _callback = std::move(callback);
    Enter();
    _currentModeIndex = SpecialModeWindow::CreateRotation(static_cast<int>(_previews.size()));
    ShowPreview(_currentModeIndex);
    // The window opens before the timer is set, as the timer takes the expiry date from it. The
    // show event needs the new _currentModeIndex, which ItemId puts in its name.
    SpecialModeWindow::Open(DateTime::Now());
    _timer->Initialize(SpecialModeWindow::GetExpireDate(), this, nullptr, true);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(ItemId(), false);
}

void RvForSpecialModePopupController::Enter() {
    _entrance.Kill();
    theme::Popup& popup = *_popup;
    popup.SetVisible(true);
    // Deaf until it stands, so that a double tap on Play cannot answer it too; not from 0, so that the dim
    // stops taps from the first frame.
    popup.Group().SetInteractable(false);
    popup.Group().SetAlpha(0.05f);
    // The button and the sparkles sit inside the card, so their scales multiply: with card and
    // button both at 0.5, the button is drawn at a quarter of its size.
    for (SceneObject* part :
         {&popup.Card().Object(), &_watch->Object(), _particles.Get(), &_decline->Object()}) {
        part->SetLocalScale(0);
    }
    // Taps are let in at 0.35 s, when the joined tweens end. Insert counts from the start of the
    // sequence, so "no thanks" begins to grow at 2.5 s, stands at 2.85 s and does not hold up that
    // callback.
    _entrance = Sequence(this)
                    .Append(ui::TweenAlpha(popup.Group(), 1, POP_SECONDS))
                    .Join(Tween::Scale(popup.Card(), 1, POP_SECONDS).Eased(Ease::OutBack))
                    .Join(Tween::Scale(*_watch, 1, POP_SECONDS).Eased(Ease::OutBack))
                    .Join(Tween::Scale(*_particles, 1, POP_SECONDS).Eased(Ease::OutBack))
                    .AppendCallback([this] { _popup->Group().SetInteractable(true); })
                    .Insert(DECLINE_DELAY, Tween::Scale(*_decline, 1, POP_SECONDS).Eased(Ease::OutBack));
}

// Index 0 shows the first preview; 1, 2 or 5 all show the second. The loop also hides the others,
// so that the preview of an earlier Show does not stay.
void RvForSpecialModePopupController::ShowPreview(int index) {
    // Any index past the battle royale's shows the speed run, as it plays it.
    const int shown = index == 0 ? 0 : 1;
    for (int i = 0; i < static_cast<int>(_previews.size()); ++i) {
        _previews[i]->SetVisible(i == shown);
    }
}

std::string RvForSpecialModePopupController::ItemId() const {
    return fmt::format("rv_special_mode_popup_{}", _currentModeIndex);
}

void RvForSpecialModePopupController::CALLBACK_BUTTON_WatchRv() {
    // Once answered, or once the home has a match on its way, there is nothing left to pay for.
    if (!_callback || (HomeManager::Instance && HomeManager::Instance->IsCommitted())) {
        return;
    }
    StartRoutine(_rvBtn->HandleRvClick(
        this, [this](bool rewarded) { OnVideoRewarded(rewarded); },
        AnalyticsController::RV_Play_Special_Mode));
    OptimizationCustomEventTrackerWrapper::TrackClickEvent(ItemId(), true);
}

void RvForSpecialModePopupController::OnVideoRewarded(bool rewarded) {
    // A video not watched leaves the offer as it was, "no thanks" included.
    if (!rewarded || !_callback) {
        return;
    }
    // Emptied before anything else runs, so that a second reward or a tap on "no thanks" finds
    // nothing to start.
    auto callback = std::exchange(_callback, nullptr);
    _popup->Group().SetInteractable(false);
    // The popup stays while the match loads, under the loading screen of the mode it now plays.
    StartSpecialMatch(*this, SpecialModeWindow::ModeAt(_currentModeIndex), std::move(callback),
                      [this] { Close(); });
}

// Hides the popup without closing it and leaves the game state at RVforSpecialMode; Close sets
// that back if the start is refused.
void RvForSpecialModePopupController::CALLBACK_BUTTON_Skip() {
    auto callback = std::exchange(_callback, nullptr);
    if (!callback) {
        return;
    }
    _entrance.Kill();
    _popup->SetVisible(false);
    _promoHider.Stop();
    callback();
    // Begun after the callback, so that it watches a start already asked for. The handle is kept
    // so that the next Show can stop it.
    _refusal = StartRoutine(AwaitRefusal());
}

Routine RvForSpecialModePopupController::AwaitRefusal() {
    // A start that loads ends this with the home.
    co_await Until(IsStartRefused);
    // The skip has already hidden the popup, so IsShown is false and what remains is to hand back
    // the state.
    Close();
}

void RvForSpecialModePopupController::Close() {
    _entrance.Kill();
    _promoHider.Stop();
    if (IsShown()) {
        _popup->Close();
    }
    // Only a state that is still the popup's own goes back to Home; one that a starting match has
    // moved on is left alone.
    if (GameStateController* states = GameStateController::Instance();
        states && states->CurrentState() == GameState::RVforSpecialMode) {
        states->SetCurrentState(GameState::Home);
    }
}

} // namespace game
