/*
 * Runs a timed giveaway over the home from two saved values: the date of the last start and the
 * flag that the map was given. While the offer is live, each change of the game state leads to
 * CheckAndShow, which does nothing, resumes the countdowns, or saves a new start and opens the
 * popup. Popup and side button count down to one expiration, derived from the saved date. Show and
 * Hide move the game state to SpecialOffer and back to Home, and _shown guards both against
 * repeated calls.
 */
#include "progression/special_offer/SpecialOfferController.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeMaps.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/maps/MapCatalog.h"
#include "progression/special_offer/SpecialOfferButton.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float PICTURE_SIZE = 232;
constexpr float STAGE_HEIGHT = 248;

const SpecialOfferConfig& Config() {
    return Configs().specialOfferConfig;
}

} // namespace

SpecialOfferController::SpecialOfferController(SpecialOfferButton& button) : _button(button) {}

bool SpecialOfferController::IsLive() {
    const FeatureConfiguration& features = FeatureManager::Config();
    return Config().IsActive && !features.SpecialOfferV2 && !features.SpecialOfferV3;
}

DateTime SpecialOfferController::LastOfferShowDate() {
    return SavedDateTime::Read(SPECIAL_OFFER_LAST_SHOW_KEY);
}

// A start saved at 12:00 with DurationInMinutes at 30 gives 12:30. The end is worked out on each
// call, so a changed duration also applies to an offer that has already started.
DateTime SpecialOfferController::Expiration() {
    return LastOfferShowDate().AddMinutes(Config().DurationInMinutes);
}

// The start counts as inside and the end as outside: an offer from 12:00 to 12:30 runs at 12:00
// and is over at exactly 12:30.
bool SpecialOfferController::IsRunningAt(DateTime now) {
    // A clock set back before the start counts the offer as waiting, not as running for longer than it lasts.
    return LastOfferShowDate() <= now && now < Expiration();
}

bool SpecialOfferController::IsOfferActive() {
    return Config().IsActive && IsRunningAt(DateTime::Now());
}

bool SpecialOfferController::IsGranted() {
    return Preferences::GetBool(GRANTED_KEY);
}

void SpecialOfferController::Build() {
    Instance = this;
    _canvas = theme::AddCanvas(Object(), "canvas", theme::POPUP_ORDER).Object();
    BuildBundle();
    _canvas->SetActive(false);
}

void SpecialOfferController::BuildBundle() {
    // The map may be missing from the catalog: the picture is then empty and the heading is made
    // from MAP_ID itself.
    const auto map = MapCatalog::Find(MAP_ID);
    _popup = theme::AddPopup(*_canvas, "popup", Tr("TXT_SPECIAL_OFFER_TITLE"), theme::PURPLE);
    ui::Stack& card = _popup->Card();
    _closeButton = _popup->AddClose();
    _closeButton->OnTap(this, &SpecialOfferController::CALLBACK_BUTTON_OnClosePressed);

    ui::Rect& stage = theme::AddRect(card, "stage").Sized(416, STAGE_HEIGHT);
    theme::AddSunburst(stage, "rays", 380, theme::GOLD.light.WithAlpha(0.5f));
    theme::AddImage(stage, "picture", map ? map->shopPreview : Sprite()).Sized(PICTURE_SIZE);
    theme::AddTag(stage, "new", Tr("TXT_SPECIAL_OFFER_NEW_MAP"), theme::GOLD)
        .At(ui::TOP_LEFT, {16, -4})
        .TextLabel()
        .Font(22);
    theme::AddHeading(card, "name", Tr(map ? map->mapName : std::string(MAP_ID)), 40);
    BuildPrices(card);
    BuildTimer(card);
    _acceptButton = theme::AddButton(card, "claim", Tr("TXT_SPECIAL_OFFER_CLAIM")).Wide(264);
    _acceptButton->OnTap(this, &SpecialOfferController::OnCompletePurchase);
}

/// What the map costs in the worlds shop, struck through, and what it costs here: nothing.
void SpecialOfferController::BuildPrices(SceneObject& card) {
    auto& prices = theme::AddRow(card, "prices", 16);
    _previousPrice = theme::AddText(prices, "previousPrice",
                                    Configs().worldsShopConfig.GetWorldData(MAP_ID).cost.ToString(), 28)
                         .Tinted(theme::MUTED);
    theme::AddImage(*_previousPrice, "strike", Sprite::Rounded(2, theme::RED.base)).FillWidth(-6).Tall(4);
    theme::AddIcon(prices, "arrow", theme::Glyph(Figure::ChevronRight, theme::MUTED), 28);
    _price = theme::AddHeading(prices, "price", Tr("TXT_SPECIAL_OFFER_FREE"), 40).Tinted(theme::GOLD.dark);
}

void SpecialOfferController::BuildTimer(SceneObject& card) {
    auto& row = theme::AddRow(card, "countdown", 12);
    theme::AddIcon(row, "clock", theme::Emoji("⏰"), 30);
    theme::AddText(row, "ends", Tr("TXT_SPECIAL_OFFER_ENDS_IN"), 22).Tinted(theme::MUTED);
    // Wide enough for the pulse of each second, which swells it by a third.
    ui::Label& timer = theme::AddHeading(row, "timer", "00:00", 28).Sized(104, 36).Tinted(theme::RED.base);
    _timerController = timer.Object().Add<SpecialOfferTimer>(timer);
}

void SpecialOfferController::OnEnable() {
    if (!IsLive()) {
        return;
    }
    // Remembered for OnDisable, which must drop only a connection made here, even if the
    // configuration has changed in between.
    _listening = true;
    GameStateController::Instance()->OnGameStateChange.Connect(this, &SpecialOfferController::CheckAndShow);
    CheckAndShow();
}

void SpecialOfferController::OnDisable() {
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    }
}

void SpecialOfferController::CheckAndShow() {
    if (IsGranted() || !GameStateController::Instance()->IsHomeVisible()) {
        return;
    }
    const DateTime now = DateTime::Now();
    // While the offer runs only the countdowns are set again; the popup does not open by itself a
    // second time.
    if (IsRunningAt(now)) {
        SetupDuration();
        return;
    }
    const bool justPlayed = PlayerData::Instance().CurrentSessionPlayedGamesCount > 0;
    // Too few sessions or too recent a start hold the offer back, as does a session without a
    // game. With FirstAppearanceSession at 2, session 1 is refused and session 2 passes. With a
    // rate of 24 hours, a start at 10:00 allows the next from 10:00 the day after. An offer that
    // never started reads as the earliest date and passes.
    if (!justPlayed || ServiceLocator::GetSessionCount() < Config().FirstAppearanceSession ||
        LastOfferShowDate().AddHours(Config().AppearanceRateInHours) > now) {
        return;
    }
    // Written before SetupDuration, which reads the date back through Expiration. It also makes a
    // check that follows find the offer running instead of starting another.
    SavedDateTime::Write(SPECIAL_OFFER_LAST_SHOW_KEY, now);
    SetupDuration();
    Show();
}

void SpecialOfferController::SetupDuration() {
    const DateTime expiration = Expiration();
    _button->Show(expiration);
    // An offer that has run out can no longer be taken, even from a popup left open.
    _timerController->Initialize(expiration, this, [this] {
        if (_shown) {
            Hide();
        }
    });
}

void SpecialOfferController::Show() {
    if (std::exchange(_shown, true)) {
        return;
    }
    // The routine lasts as long as the popup is up: Hide stops it, and stopping here keeps two
    // from running together.
    _crossPromotion.Stop();
    _crossPromotion = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    _canvas->SetActive(true);
    ui::CanvasGroup& group = _popup->Group();
    group.SetInteractable(true);
    // Opening and closing share one handle, so that a popup reopened during its fade-out is not
    // driven by both sequences.
    _transition.Kill();
    _transition =
        Sequence(this)
            .Append(ui::TweenAlpha(group, 1, FADE_SECONDS).From(0))
            .Join(Tween::Scale(_popup->Card(), POPUP_SCALE, FADE_SECONDS).From(0).Eased(Ease::OutBack));
    GameStateController::Instance()->SetCurrentState(GameState::SpecialOffer);
    GrowCloseButton();
    OptimizationCustomEventTrackerWrapper::TrackShowEvent("special_offer", false);
}

/// Held at nothing at first, so that the offer is seen before it can be turned down.
void SpecialOfferController::GrowCloseButton() {
    SceneObject& close = _closeButton->Object();
    _closeGrowth.Kill();
    // Reset at each opening, so a reopened popup waits again: growth starts after 3 seconds and
    // ends at 3.35.
    close.SetLocalScale(0);
    _closeGrowth = Tween::Scale(close, 1, FADE_SECONDS).Delay(CLOSE_DELAY).Eased(Ease::OutBack);
}

void SpecialOfferController::Hide() {
    if (!std::exchange(_shown, false)) {
        return;
    }
    ui::CanvasGroup& group = _popup->Group();
    // Switched off before the fade, so that the popup's buttons do not react while it is still
    // visible.
    group.SetInteractable(false);
    _crossPromotion.Stop();
    SceneObject& card = _popup->Card().Object();
    const float scale = card.LocalScale().x;
    _transition.Kill();
    _transition = Sequence(this)
                      .Append(ui::TweenAlpha(group, 0, FADE_SECONDS))
                      .Join(Tween::Scale(card, scale, FADE_SECONDS).From(0).Eased(Ease::InBack))
                      .OnComplete(this, [this] {
                          _canvas->SetActive(false);
                          GameStateController::Instance()->SetCurrentState(GameState::Home);
                      });
}

void SpecialOfferController::OnCompletePurchase() {
    // A second tap during the fade-out gives nothing, since the flag is saved and Hide clears
    // _shown at once.
    if (IsGranted() || !_shown) {
        return;
    }
    // Saved first, so that a check made on the return to the home finds the offer granted and does
    // not bring the button back.
    Preferences::SetBool(GRANTED_KEY, true);
    MapManager::SetMapAsPurchased(MAP_ID);
    if (HomeMaps::Instance) {
        HomeMaps::Instance->SetUpSpecificMap(std::string(MAP_ID));
    }
    Log::Info("{}: {} given", TAG, MAP_ID);
    Hide();
    _button->Hide();
    OptimizationCustomEventTrackerWrapper::TrackClickEvent("special_offer", false);
}

} // namespace game
