/*
 * Runs a timed offer from its first appearance to its expiration, and draws its popup.
 * CheckAndShow is the centre: on each change of game state it either restores the running offer to
 * its side button or, if the schedule allows, starts the next one and opens the popup. Only the
 * moment of the last start and a counter are saved; the expiration and the contents are worked out
 * from them again. What differs between versions comes from the settings and from the virtual
 * IsSwitchedOn and Schedule. Build has to come before the rest, which uses the parts that it
 * makes.
 */
#include "progression/offers/TimedBundleOffer.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/Currency.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/skins/SkinManager.h"
#include "progression/offers/SpecialOfferSideButton.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// Shared by the fade and the scaling, so that both end together.
constexpr float CLOSE_SECONDS = 0.35f;
constexpr float STAGE_HEIGHT = 236;
constexpr float CHARACTER_SIZE = 164;
/// The dark rim around the character, each side.
constexpr float RIM = 6;
constexpr float MAP_SIZE = 156;
constexpr Vec2 PILL{124, 56};

} // namespace

DateTime TimedBundleOffer::LastOfferShowDate() const {
    return SavedDateTime::Read(_settings.lastShowKey);
}

void TimedBundleOffer::SetLastOfferShowDate(DateTime moment) const {
    SavedDateTime::Write(_settings.lastShowKey, moment);
}

int TimedBundleOffer::Counter() const {
    return Preferences::GetInt(_settings.counterKey);
}

void TimedBundleOffer::SetCounter(int counter) const {
    Preferences::SetInt(_settings.counterKey, counter);
}

// Worked out rather than saved: an offer started at 10:00 with 90 minutes ends at 11:30, and a new
// duration in the config moves the end of a running one.
DateTime TimedBundleOffer::Expiration() const {
    return LastOfferShowDate().AddMinutes(Schedule().durationInMinutes);
}

bool TimedBundleOffer::IsRunning() const {
    return Expiration() > DateTime::Now();
}

// Says only that the player may meet this offer at all; whether one is on now is up to IsRunning.
bool TimedBundleOffer::IsAwake() const {
    return IsSwitchedOn() && OptimizationHelper::HasPlayed(Schedule().firstTimeAppearance);
}

bool TimedBundleOffer::IsOfferActive() const {
    return IsAwake() && IsRunning();
}

bool TimedBundleOffer::IsPopupShown() const {
    return _popup->Object().IsActiveSelf();
}

void TimedBundleOffer::OnEnable() {
    // Being awake is tested at this moment only. An offer that wakes up later starts to listen the
    // next time it is enabled.
    if (GameStateController* states = GameStateController::Instance(); states && IsAwake()) {
        states->OnGameStateChange.Connect(this, &TimedBundleOffer::CheckAndShow);
        if (_settings.checksWhenEnabled) {
            CheckAndShow();
        }
    }
}

void TimedBundleOffer::OnStart() {
    // The setting picks one place for the first check, so it is not made both here and in
    // OnEnable.
    if (!_settings.checksWhenEnabled && IsAwake()) {
        CheckAndShow();
    }
}

void TimedBundleOffer::OnDisable() {
    // Does not ask IsAwake, since the answer may have changed after the connection was made.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

bool TimedBundleOffer::MayStart() const {
    const SpecialOfferSchedule schedule = Schedule();
    // The wait counts from the start of the last offer, not from its end. With a rate of 24 hours
    // and a duration of one, the next may come 23 hours after the last has expired.
    return PlayerData::Instance().CurrentSessionPlayedGamesCount > 0 &&
           ServiceLocator::GetSessionCount() >= schedule.firstAppearanceSession &&
           LastOfferShowDate().AddHours(schedule.appearanceRateInHours) <= DateTime::Now();
}

// Runs again and again as states change, so each path has to bear repeating: a running offer is
// only refreshed, and the counter moves only at a real start.
void TimedBundleOffer::CheckAndShow() {
    const GameStateController* states = GameStateController::Instance();
    if (!states || !states->IsHomeVisible()) {
        return;
    }
    if (IsRunning()) {
        // Back home during an offer: its button, not its popup. The last character may have been won
        // meanwhile, and then the offer has nothing left to show.
        _currentOffer = GenerateOffer(Counter() - 1);
        if (_currentOffer) {
            SetupDuration();
        } else if (SpecialOfferSideButton* button = SideButton()) {
            button->Hide();
        }
        return;
    }
    if (!MayStart()) {
        return;
    }
    _currentOffer = GenerateOffer(Counter());
    // Neither the counter nor the date has been touched yet, so the next visit to the home tries
    // again.
    if (!_currentOffer) {
        Log::Info("{}: Cannot generate offer", _settings.tag);
        return;
    }
    // From here on the saved counter is one ahead of the running offer, which is why the branch
    // above subtracts 1. An offer made at 4 saves 5, and is made again from 4.
    SetCounter(Counter() + 1);
    // Has to come before SetupDuration, which reads the expiration from this date and would
    // otherwise count down to the old one.
    SetLastOfferShowDate(DateTime::Now());
    SetupDuration();
    Show();
}

std::optional<SpecialOfferData> TimedBundleOffer::GenerateOffer(int counter) const {
    return Schedule().rotation.Generate(counter);
}

void TimedBundleOffer::SetupDuration() {
    const DateTime expiration = Expiration();
    // The popup's countdown gets no callback. The side button's own one hides the button when time
    // is up.
    _timerController->Initialize(expiration, this, nullptr, true);
    // The home may have no side button, and the popup then works without it.
    if (SpecialOfferSideButton* button = SideButton(); button && _currentOffer) {
        button->Show(expiration, *_currentOffer);
    }
}

void TimedBundleOffer::Show() {
    // A press on the side button can lead here too, so the offer is checked again.
    if (!_currentOffer) {
        return;
    }
    GameStateController::Instance()->SetCurrentState(_settings.state);
    // Show may be called twice without a Hide between; stopping the earlier routine leaves one at
    // work.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    ShowContents(*_currentOffer);
    // A close still under way would switch the popup off when it completes, even though it has
    // just been opened again.
    _closing.Kill();
    // Brings back the card's size and the group's opacity, wherever an earlier close left them.
    _popup->OpenGuarded();
    _particles->SetActive(_settings.withCurrencies);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(
        _settings.showEvent, false, {{"has_map", !_currentOffer->map.empty()}, {"xp", _currentOffer->xp}});
}

void TimedBundleOffer::ShowContents(const SpecialOfferData& offer) {
    const SkinParameters* skin =
        SkinManager::Instance ? SkinManager::Instance->GetSkinWithIndex(offer.skinId) : nullptr;
    // A skin that is not found clears the icon and the name, so that nothing of the previous offer
    // stays.
    _skinIcon->SetSprite(skin ? skin->skinIcon : Sprite{});
    _skinName->SetText(skin ? Tr(skin->holeName) : "");
    if (_skinIconOutline) {
        _skinIconOutline->SetSprite(_skinIcon->GetSprite());
        // Skin 32 has a rim of its own. SpecialOfferSideButton leaves out its outline for the same
        // number, and the two have to agree.
        _skinIconOutline->SetVisible(offer.skinId != 32);
    }
    ShowMap(offer.map);
    _xpValue->SetText(Tr("TXT_SPECIAL_OFFER_XP", offer.xp));
    if (_settings.withCurrencies) {
        _coinsValue->SetText(Currency_Data(offer.coins, CurrencyType::Coins).ToString());
        _gemsValue->SetText(Currency_Data(offer.gems, CurrencyType::Gems).ToString());
    }
}

void TimedBundleOffer::ShowMap(const std::string& mapId) {
    const MapManager* maps = MapManager::Instance.Get();
    // Covers an empty id, a missing manager and an id that the manager does not list, so the map
    // can be dereferenced below.
    const bool known = !mapId.empty() && maps && maps->GetMapIndex(mapId) >= 0;
    _mapGo->SetVisible(known);
    if (known) {
        const MapParameters& map = *maps->GetMapWithId(mapId);
        _mapPreview->SetSprite(map.shopPreview);
        _mapName->SetText(Tr(map.mapName));
    }
}

void TimedBundleOffer::Hide() {
    // Without this, hiding a popup that is not open would still set the game state to Home.
    if (!IsPopupShown()) {
        return;
    }
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    theme::Popup& popup = *_popup;
    // The popup stays active until the closing ends, so its input goes first; another tap on the
    // close button would start the closing over.
    popup.Group().SetInteractable(false);
    popup.StopArrival();
    SceneObject& card = popup.Card().Object();
    Tween scale = _settings.shrinksAway ? Tween::Scale(card, 0, CLOSE_SECONDS)
                                        : Tween::Scale(card, card.LocalScale(), CLOSE_SECONDS).From(0);
    // Join runs the scaling alongside the fade, and Unscaled keeps both going when game time is
    // slowed or stopped. The popup is switched off only once they are done.
    _closing = Sequence(this)
                   .Append(ui::TweenAlpha(popup.Group(), 0, CLOSE_SECONDS).Eased(_settings.closingFade))
                   .Join(scale.Eased(Ease::InBack))
                   .Unscaled()
                   .OnComplete(this, [this] { _popup->SetVisible(false); });
    _promoHider.Stop();
    _particles->SetActive(false);
}

// Makes all the parts once and leaves the popup hidden, with texts and pictures for ShowContents
// to fill in.
void TimedBundleOffer::Build() {
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_SPECIAL_OFFER"), theme::GOLD);
    _popup->AddClose().OnTap(this, &TimedBundleOffer::CALLBACK_BUTTON_OnClosePressed);
    ui::Stack& card = _popup->Card();
    theme::AddText(card, "headline", Tr("TXT_SPECIAL_OFFER_HEADLINE")).Wide(400);
    BuildStage(card);
    BuildRewards(card);
    BuildTimer(card);
    _popup->SetVisible(false);
}

void TimedBundleOffer::BuildStage(ui::Stack& card) {
    ui::Stack& stage = theme::AddRow(card, "stage", 16).Tall(STAGE_HEIGHT);
    ui::Rect& character = theme::AddRect(stage, "character").Sized(CHARACTER_SIZE + 36, STAGE_HEIGHT);
    theme::AddSunburst(character, "rays", 250).At(0, 22);
    if (_settings.withOutline) {
        // Added before the skin so that it lies behind it. At 164 + 2 * 6 = 176 it stands out by 6
        // on each side. Without the setting the reference stays empty, which ShowContents tests.
        _skinIconOutline =
            theme::AddIcon(character, "outline", {}, CHARACTER_SIZE + 2 * RIM).Tinted(theme::NAVY).At(0, 22);
    }
    _skinIcon = theme::AddIcon(character, "skin", {}, CHARACTER_SIZE).At(0, 22);
    _skinName = theme::AddHeading(character, "name", "", 26).Wide(CHARACTER_SIZE + 36).At(ui::BOTTOM);

    // Holds the picture, its frame and the name, so that ShowMap can hide them all at once.
    _mapGo = theme::AddRect(stage, "map").Sized(MAP_SIZE + 16, STAGE_HEIGHT);
    ui::Rect& frame = theme::AddRect(*_mapGo, "picture").Sized(MAP_SIZE).At(0, 22);
    frame.Object().Add<ui::Mask>(20);
    theme::AddImage(frame, "ground", Shape{.color = theme::WELL, .bottomColor = Color::Hex(0xC9D8F2)});
    _mapPreview = theme::AddImage(frame, "preview");
    // Belongs to the map and not to the masked picture, which would cut it off: at 156 + 8 = 164
    // it reaches 4 beyond the picture on each side.
    theme::AddImage(*_mapGo, "frame", Shape{.radius = 22, .ring = 5, .color = theme::GOLD.base})
        .Sized(MAP_SIZE + 8)
        .At(0, 22);
    _mapName = theme::AddHeading(*_mapGo, "name", "", 26).Wide(MAP_SIZE + 16).At(ui::BOTTOM);

    _particles = theme::AddRect(stage, "particles").Free().Object();
    // Each entry is x, y and size. The first one spells out the tuple because the loop takes its
    // type from there, and the bare braces after it are converted.
    for (const auto& [x, y, size] :
         {std::tuple(-170.0f, 90.0f, 34.0f), {160, 100, 26}, {-40, -70, 22}, {150, -40, 30}}) {
        ui::Image& sparkle =
            theme::AddIcon(*_particles, "sparkle", theme::Glyph(Figure::Sparkle, theme::GOLD.light), size)
                .At(x, y);
        // Goes to 0.4 of the size and back without end, 0.7 seconds each way.
        Tween::Scale(sparkle, 0.4f, 0.7f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    }
}

void TimedBundleOffer::BuildRewards(ui::Stack& card) {
    ui::Stack& rewards = theme::AddRow(card, "rewards", 12);
    const auto addPill = [&rewards](const char* name) {
        ui::Image& pill = theme::AddPatch(rewards, name, theme::HIGHLIGHT, 28).Sized(PILL.x, PILL.y);
        // Hands back the label and not the pill, since only the text changes later. Its width is
        // 124 - 12 = 112, which leaves 6 on each side.
        return Ref(theme::AddHeading(pill, "value", "", 26).Wide(PILL.x - 12));
    };
    _xpValue = addPill("xp");
    // ShowContents writes to these two under the same setting, so the conditions have to stay
    // alike.
    if (_settings.withCurrencies) {
        _coinsValue = addPill("coins");
        _gemsValue = addPill("gems");
    }
}

void TimedBundleOffer::BuildTimer(ui::Stack& card) {
    // SetupDuration starts this countdown; until then the row has no expiration to count towards.
    _timerController = AddCountdownRow(card, 16, 36, 30);
}

} // namespace game
