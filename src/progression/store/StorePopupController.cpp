/*
 * Runs the store window: free gems and coins on cooldowns, gem packs and a currency bonus earned
 * by watching videos, and coins bought with gems. Build lays out the tiles, SetUpLabels fills them
 * from the configuration and the stored counts, and Show checks the free items at each opening.
 * Whatever pays currency follows one path: the balance on screen is paused, the wallet is credited
 * at once, and Fly releases the balance when the icons land. Claim times and video counts are
 * stored, so they outlast the window. Close gives the game back to the state that Show was told
 * of.
 */
#include "progression/store/StorePopupController.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/LocalNotificationManagerV2.h"
#include "foundation/persistence/SavedDateTime.h"
#include "foundation/screen/AspectRatioUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "foundation/wallet/CurrencyView.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/store/StoreItemView.h"
#include "progression/worlds_shop/WorldPopupController.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float SLIDE_IN_SECONDS = 0.35f;
/// The panel drops in from above and leaves downwards, in canvas units.
constexpr float SLIDE_IN_FROM = 800;
constexpr float SLIDE_OUT_TO = -1000;
constexpr float FREE_PULSE_DELAY = 0.5f;
/// The coins' pulse waits for the gems' when both are ready, so that the two do not shake together.
constexpr float SECOND_PULSE_DELAY = 1.5f;
constexpr float CHECK_SECONDS = 0.4f;
constexpr std::string_view REWARD_SOUND = "Reward_small_01";
constexpr std::string_view FREE_COINS_PLACEMENT = "coin_mfzs";

struct FreeCoinsStep {
    int cheapestUpgrade;
    int coins;
};

/// Every other price, and nothing left to upgrade, gives 100.
constexpr std::array<FreeCoinsStep, 5> FREE_COINS_STEPS{
    {{50, 25}, {150, 50}, {1000, 250}, {5000, 500}, {25000, 1000}}};
constexpr int USUAL_FREE_COINS = 100;

/// A pack, or the bonus, paid in videos.
struct ConsumableRow {
    std::string_view name;
    // Where the count of videos watched towards this row is stored.
    std::string_view counterKey;
    int videos;
    std::string_view placement;
    // The configuration field with the gems to pay. It is null for the bonus, so only the three
    // packs may read through it.
    int StoreConfig::*gems;
};

// Indexed by Consumable, so the rows must keep that enumeration's order. The packs come first
// because their index also picks from _gemPacks and GEM_ICON_SIZES.
constexpr std::array<ConsumableRow, 4> CONSUMABLES{{
    {"gemsSmall", "gemsSmallPrice", 2, "add_energy_mfzs", &StoreConfig::GemsSmallValue},
    {"gemsMedium", "gemsMediumPrice", 5, "add_energy_mfzs", &StoreConfig::GemsMediumValue},
    {"gemsBig", "gemsBigPrice", 10, "add_energy_mfzs", &StoreConfig::GemsBigValue},
    {"doubleCurrencies", "VipPrice", 3, "buff_mfzs", nullptr},
}};

struct Conversion {
    // Names the tile, comes back with its tap to find this row, and forms the wallet's source,
    // such as store_coinsBig.
    std::string_view id;
    int StoreConfig::*coins;
    int StoreConfig::*priceInGems;
    /// What the shop's statistics call it.
    std::string_view statistic;
    float iconSize;
};

// _conversions holds its tiles in this same order, so a row's position also finds its tile.
constexpr std::array<Conversion, 3> CONVERSIONS{{
    {"coinsSmall", &StoreConfig::CoinsSmallValue, &StoreConfig::CoinsSmallPriceInGems, "coins1", 48},
    {"coinsMedium", &StoreConfig::CoinsMediumValue, &StoreConfig::CoinsMediumPriceInGems, "coins2", 56},
    {"coinsBig", &StoreConfig::CoinsBigValue, &StoreConfig::CoinsBigPriceInGems, "coins3", 64},
}};

/// Larger packs, larger pictures.
constexpr std::array GEM_ICON_SIZES{48.0f, 56.0f, 64.0f};

std::string Quantity(int amount) {
    return fmt::format("X{}", amount);
}

void Toast(std::string_view phrase) {
    if (ToastController::Instance) {
        ToastController::Instance->Show(Tr(phrase));
    }
}

// The balances are read as the event is made, so the opening and closing events show what the
// visit changed.
EventProperties ShopEvent() {
    return {
        {"gems", CurrencyV2Controller::Gems()}, {"coins", CurrencyV2Controller::Coins()}, {"type", "store"}};
}

DateTime Now() {
    return DateTime::Now();
}

} // namespace

const StoreConfig& StorePopupController::Config() {
    return Configs().storeConfig;
}

int StorePopupController::GetFreeCoinsReward() {
    const int cheapest = UpgradablePowerupsController::GetMinimumRequiredCoins();
    // The price must match exactly, with no ranges: a cheapest upgrade of 150 gives 50 coins,
    // while one of 151 finds no row and gives the usual 100.
    const auto step = std::ranges::find(FREE_COINS_STEPS, cheapest, &FreeCoinsStep::cheapestUpgrade);
    return step != FREE_COINS_STEPS.end() ? step->coins : USUAL_FREE_COINS;
}

DateTime StorePopupController::FreeGemsReadyAt() {
    // The time of the claim is stored, not the deadline: claimed at 10:00 with a cooldown of 60
    // minutes, the gems are ready at 11:00. A changed cooldown therefore applies to a wait already
    // under way.
    return SavedDateTime::Read(LAST_GEMS_KEY).AddMinutes(Config().FreeGemsCooldownInMinutes);
}

DateTime StorePopupController::FreeCoinsReadyAt() {
    return SavedDateTime::Read(LAST_COINS_KEY).AddMinutes(Config().FreeCoinsCooldownInMinutes);
}

bool StorePopupController::IsFreeGemsAvailable() {
    // Goes by the stored time and not by _freeGemsAvailable, so the home's tile can ask while no
    // window exists. The very moment of readiness already counts as ready.
    return FreeGemsReadyAt() <= Now();
}

int StorePopupController::VideosWatched(Consumable consumable) {
    return Preferences::GetInt(CONSUMABLES.at(consumable).counterKey);
}

void StorePopupController::Build() {
    StoreWindow::Build();
    // Over the whole screen, like every popup.
    PlaceStretched(ui::HORIZONTAL, {});
    PlaceStretched(ui::VERTICAL, {});
    _popupView = theme::AddPopup(*this, "popup", Tr("TXT_STORE_TITLE"), theme::GOLD);
    _popupView->AddClose().OnTap(this, &StorePopupController::Close);
    ui::Stack& card = _popupView->Card();
    card.SetSpacing(Vec2(12));
    // Show and Close slide this card, while their fade works on the popup's group.
    _popup = card.GetRect();
    BuildBalances(card);
    BuildFreeItems(card);
    BuildGemPacks(card);
    BuildDoubleCurrencies(card);
    BuildConversions(card);
    _coinsForRvBtn = Object().Add<RvButtonDecorator>();
    // Each currency has its own flight, so gems and coins can be in the air together.
    _coinsAnim = _popupView->Object().AddChild<CoinAnimScript>("coinsFlight", theme::CoinIcon()).Fill();
    _gemsAnim = _popupView->Object().AddChild<CoinAnimScript>("gemsFlight", theme::GemIcon()).Fill();
}

void StorePopupController::BuildBalances(SceneObject& card) {
    ui::Stack& row = theme::AddRow(card, "balances", 16);
    const auto addBalance = [&row](std::string name, CurrencyType type) -> ui::Rect& {
        ui::Image& pill = theme::AddPatch(row, std::move(name), theme::GLASS, FULLY_ROUND).Sized(176, 48);
        pill.Object().AddChild<CurrencyView>("balance", type, 26).Fill({6, 4, 12, 4});
        return pill.GetRect();
    };
    _coinsTarget = addBalance("coins", CurrencyType::Coins);
    _gemsTarget = addBalance("gems", CurrencyType::Gems);
    // The pill is where a flight lands; the view inside it is the number that is paused meanwhile.
    _coinsView = _coinsTarget->Object().GetInChildren<CurrencyView>(Search::All);
    _gemsView = _gemsTarget->Object().GetInChildren<CurrencyView>(Search::All);
}

void StorePopupController::BuildFreeItems(SceneObject& card) {
    ui::Stack& row = theme::AddRow(card, "free", 16);
    // Both free items are timed, and must be: only a timed tile builds the countdown that Timer()
    // hands out. The coins alone carry the video mark.
    _freeGems = row.Object().AddChild<StoreItemView>(
        "freeGems", StoreItemView::Look{theme::GemIcon(), "claim", &theme::GREEN, false, true, 60});
    _freeCoins = row.Object().AddChild<StoreItemView>(
        "freeCoins", StoreItemView::Look{theme::CoinIcon(), "claim", &theme::GREEN, true, true, 60});
    for (const auto& item : {_freeGems, _freeCoins}) {
        item->Sized(200, 172).Button().SetText(Tr("TXT_STORE_FREE"));
    }
    _freeGems->Button().OnTap(this, &StorePopupController::CALLBACK_BUTTON_ON_FREE_GEMS_PRESSED);
    _freeCoins->Button().OnTap(this, &StorePopupController::CALLBACK_BUTTON_ON_FREE_COINS_PRESSED);
}

void StorePopupController::BuildGemPacks(SceneObject& card) {
    ui::Stack& row = theme::AddRow(card, "gemPacks", 16);
    for (int index = GemsSmall; index <= GemsBig; ++index) {
        StoreItemView& pack =
            row.Object().AddChild<StoreItemView>(std::string(CONSUMABLES[index].name),
                                                 StoreItemView::Look{theme::GemIcon(), "claim", &theme::GREEN,
                                                                     true, false, GEM_ICON_SIZES[index]});
        // The index is captured by value, since the loop's variable is gone by the time of a tap.
        pack.Sized(128, 160).Button().OnTap(this,
                                            [this, index] { CALLBACK_BUTTON_ON_CONSUMABLE_PRESSED(index); });
        _gemPacks[index] = pack;
    }
}

void StorePopupController::BuildDoubleCurrencies(SceneObject& card) {
    ui::Image& panel = theme::AddPanel(card, "doubleCurrencies", theme::GOLD, 20);
    panel.Sized(416, 92);
    ui::Rect& badge = theme::AddRect(panel, "badge").Sized(84, 84).At(ui::LEFT, {4, 0});
    theme::AddSunburst(badge, "rays", 120, theme::GOLD.light.WithAlpha(0.8f));
    theme::AddTitle(badge, "x2", "x2", 40);
    ui::Rect& words = theme::AddRect(panel, "words").Sized(164, 80).At(ui::LEFT, {90, 0});
    theme::AddParagraph(words, "text", Tr("TXT_STORE_DOUBLE"), 17).At(ui::CENTER);
    _doubleCurrenciesPrice = theme::AddButton(panel, "claim", "", theme::GREEN).Font(18).WithVideo();
    _doubleCurrenciesPrice->Sized(148, 56).At(ui::RIGHT, {-10, 0}).OnTap(this, [this] {
        CALLBACK_BUTTON_ON_CONSUMABLE_PRESSED(DoubleCurrencies);
    });
    // Shares the button's side, offset and width, so the check mark appears where the button was.
    ui::Rect& owned = theme::AddRect(panel, "owned").Sized(148, 80).At(ui::RIGHT, {-10, 0});
    _doubleCurrenciesParticle =
        theme::AddSunburst(owned, "particles", 140, engine::WHITE.WithAlpha(0.7f)).Object();
    _doubleCurrenciesCheck = theme::AddSeal(owned, "check", 64);
    _doubleCurrenciesParticle->SetActive(false);
    _doubleCurrenciesCheck->SetVisible(false);
}

void StorePopupController::BuildConversions(SceneObject& card) {
    ui::Stack& row = theme::AddRow(card, "conversions", 16);
    for (std::size_t index = 0; index < CONVERSIONS.size(); ++index) {
        const Conversion& conversion = CONVERSIONS[index];
        StoreItemView& item = row.Object().AddChild<StoreItemView>(
            std::string(conversion.id),
            StoreItemView::Look{theme::CoinIcon(), "buy", &theme::BLUE, false, false, conversion.iconSize});
        // The captured id views a literal in the constant table, so it stays valid after the loop.
        item.Sized(128, 160).Button().OnTap(this,
                                            [this, id = conversion.id] { CALLBACK_BUTTON_ON_COINS(id); });
        _conversions[index] = item;
    }
}

void StorePopupController::OnCreate() {
    Instance = this;
    // Kept for SwitchAspect, which does nothing when there is no canvas above this object.
    _canvasScaler = Object().GetInParents<ui::Canvas>();
    SetUpLabels();
}

void StorePopupController::SetUpLabels() {
    const StoreConfig& config = Config();
    for (std::size_t index = 0; index < CONVERSIONS.size(); ++index) {
        // Label and payment read the same configuration field through the row's member pointer, so
        // they agree as long as the table does.
        _conversions[index]->Amount().SetText(Quantity(config.*CONVERSIONS[index].coins));
        _conversions[index]->Button().SetText(
            Currency_Data(config.*CONVERSIONS[index].priceInGems, CurrencyType::Gems).ToString());
    }
    // Picks up stored progress: a medium pack left at 3 videos shows 3 of 5 again.
    for (int index = GemsSmall; index <= DoubleCurrencies; ++index) {
        ShowPackProgress(static_cast<Consumable>(index), VideosWatched(static_cast<Consumable>(index)));
    }
    // The bonus, once earned, shows its check mark instead of its progress.
    const bool owned = ServiceLocator::DoubleCurrenciesPurchased() && Preferences::HasKey(IS_VIP_KEY);
    // The button and the seal lie in the same place, so ownership shows one and hides the other.
    _doubleCurrenciesPrice->SetVisible(!owned);
    _doubleCurrenciesCheck->SetVisible(owned);
    _doubleCurrenciesParticle->SetActive(owned);
}

void StorePopupController::ShowPackProgress(Consumable consumable, int watched) {
    const ConsumableRow& row = CONSUMABLES.at(consumable);
    // The bonus must leave here, because its null gems field would be read through below.
    if (consumable == DoubleCurrencies) {
        _doubleCurrenciesPrice->SetText(Tr("订阅({0}/{1})", watched, row.videos));
        return;
    }
    StoreItemView& pack = *_gemPacks.at(consumable);
    // The amount is the one that pays, so that the label never promises what the configuration does not give.
    pack.Amount().SetText(Quantity(Config().*row.gems));
    pack.Button().SetText(Tr("领取({0}/{1})", watched, row.videos));
}

void StorePopupController::Show(GameState from, std::function<void()> closeCallback) {
    _from = from;
    _onClosed = std::move(closeCallback);
    _shown = true;
    // The store may be reopened while it is still sliding out. That slide ends by calling
    // StoreWindow::Close, which would shut the window just shown, so it is stopped first.
    Tween::KillAll(_popupView->Group().Object());
    Tween::KillAll(_popup->Object());
    SwitchAspect();
    // The game stays in this state while the store is open; Close replaces it with the one kept in
    // _from.
    GameStateController::Instance()->SetCurrentState(GameState::UpgradablePowerupsPopup);
    _popupView->Group().SetInteractable(true);
    ui::TweenAlpha(_popupView->Group(), 1, FADE_SECONDS).From(0);
    _popup->SetAnchoredY(0);
    ui::TweenAnchoredY(*_popup, 0, SLIDE_IN_SECONDS).From(SLIDE_IN_FROM).Eased(Ease::OutBack);
    // Stops the routine of an earlier showing, so that only one runs at a time; Close stops this
    // one.
    _wait.Stop();
    _wait = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    // The gems must be checked first, since FreeCoinsCheck reads _freeGemsAvailable to choose its
    // pulse delay.
    FreeGemsCheck();
    FreeCoinsCheck();
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent("shop_open", ShopEvent(), true);
}

void StorePopupController::Close() {
    // Tests and clears the flag in one step, so a second tap during the slide does nothing and the
    // closing event is sent once per showing.
    if (!std::exchange(_shown, false)) {
        return;
    }
    _popupView->Group().SetInteractable(false);
    ui::TweenAlpha(_popupView->Group(), 0, FADE_SECONDS);
    // The window itself closes only when the slide ends, with the card put back at its resting
    // place. Everything after this call runs at once, so the screen underneath has its state back
    // while the card is still leaving.
    ui::TweenAnchoredY(*_popup, SLIDE_OUT_TO, FADE_SECONDS).OnComplete(this, [this] {
        _popup->SetAnchoredY(0);
        StoreWindow::Close();
    });
    // The screen underneath gets its own state back: the worlds shop by showing itself again, the others
    // (the home, the booster popup, the characters) by being told it.
    if (_from == GameState::WorldsShop && WorldPopupController::Instance) {
        WorldPopupController::Instance->Show(0);
    } else {
        GameStateController::Instance()->SetCurrentState(_from);
    }
    // Emptied before the call, so the callback runs once and what it captured is released
    // afterwards.
    if (const auto closed = std::exchange(_onClosed, nullptr)) {
        closed();
    }
    _wait.Stop();
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent("shop_close", ShopEvent(), true);
}

// Either countdown ends here. Both items are checked again, because readiness of the gems also
// changes when the coins pulse.
void StorePopupController::RefreshView() {
    FreeGemsCheck();
    FreeCoinsCheck();
}

void StorePopupController::SwitchAspect() {
    if (!_canvasScaler) {
        return;
    }
    using enum AspectRatio;
    switch (AspectRatioUtility::Current()) {
    case treQuarti:
    case dueTerzi:
        return _canvasScaler->SetMatch(1);
    case noveSedicesimi:
    case ultrawideP:
    case iPhoneXP:
        return _canvasScaler->SetMatch(_canvasScalerMatch);
    // A ratio not listed above leaves the canvas's match as it was.
    default:
        return;
    }
}

void StorePopupController::FreeGemsCheck() {
    _freeGems->Amount().SetText(Quantity(Config().FreeGems));
    const DateTime ready = FreeGemsReadyAt();
    // A tap goes by this remembered flag and not by the clock, so the check must run again after
    // each claim and when the countdown ends.
    _freeGemsAvailable = ready <= Now();
    _freeGems->ShowReady(_freeGemsAvailable);
    if (_freeGemsAvailable) {
        _freeGems->Pulse(FREE_PULSE_DELAY);
    } else {
        // The countdown gets the same deadline that was just tested, and its end leads back here
        // through RefreshView, which lifts the cover once the time has come.
        _freeGems->Timer().Initialize(
            ready, this, [this] { RefreshView(); }, false);
    }
}

void StorePopupController::FreeCoinsCheck() {
    // Worked out anew at each check, because the cheapest upgrade left to buy sets the reward.
    _freeCoins->Amount().SetText(Quantity(GetFreeCoinsReward()));
    const DateTime ready = FreeCoinsReadyAt();
    _freeCoinsAvailable = ready <= Now();
    _freeCoins->ShowReady(_freeCoinsAvailable);
    if (_freeCoinsAvailable) {
        // With both ready, the gems pulse from 0.5 to 0.95 seconds and the coins start at 1.5.
        // Coins that are ready alone pulse at once.
        _freeCoins->Pulse(_freeGemsAvailable ? SECOND_PULSE_DELAY : 0);
    } else {
        _freeCoins->Timer().Initialize(
            ready, this, [this] { RefreshView(); }, false);
    }
}

void StorePopupController::CALLBACK_BUTTON_ON_FREE_GEMS_PRESSED() {
    if (!_freeGemsAvailable) {
        Toast("晚点再来!");
        return;
    }
    const int gems = Config().FreeGems;
    // Paused before the wallet changes, so that the number on screen does not run ahead of the
    // icons. The flight's landing releases it.
    _gemsView->SetPaused(true);
    CurrencyV2Controller::AddReward({gems, CurrencyType::Gems}, "store_free_gems");
    // Must be written before the checks below, which would otherwise find the gems still ready and
    // start no countdown.
    SavedDateTime::Write(LAST_GEMS_KEY, Now());
    FreeGemsCheck();
    FreeCoinsCheck();
    Fly(CurrencyType::Gems, gems, _freeGems->FlightStart());
    SoundManager::PlaySound(REWARD_SOUND);
    ScheduleFreeGemsReminder();
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::ClaimFreeGems, 1, {});
}

/// One reminder a day at most, when the gems will be back.
void StorePopupController::ScheduleFreeGemsReminder() {
    const LocalNotificationConfig& notifications = Configs().localNotificationConfig;
    LocalNotificationManagerV2* manager = LocalNotificationManagerV2::Instance();
    // Nothing is scheduled without a manager, with the feature switched off, before enough games
    // have been played, or when today's date is already noted.
    if (!manager || !FeatureManager::Config().LocalNotification ||
        !OptimizationHelper::HasPlayed(notifications.FirstTimeAppearance) ||
        SavedDateTime::Read(LAST_GEMS_NOTIFICATION_KEY).Date() == DateTime::Today()) {
        return;
    }
    // Noted when the reminder is scheduled, not when it appears: after a claim at 9:00, another at
    // noon schedules nothing, while one on the next day does.
    SavedDateTime::Write(LAST_GEMS_NOTIFICATION_KEY, DateTime::Today());
    manager->ScheduleNotification(
        notifications.FreeGemsNotificationTitle, notifications.FreeGemsNotificationBody,
        TimeSpan::FromMinutes(Config().FreeGemsCooldownInMinutes), FREE_GEMS_NOTIFICATION_ID);
}

void StorePopupController::CALLBACK_BUTTON_ON_FREE_COINS_PRESSED() {
    if (!_freeCoinsAvailable) {
        Toast("晚点再来!");
        return;
    }
    // The tap pays nothing by itself; the coins come in OnFreeCoinsRVWatched, once the video
    // reports a reward.
    StartRoutine(_coinsForRvBtn->HandleRvClick(
        this, [this](bool rewarded) { OnFreeCoinsRVWatched(rewarded); }, std::string(FREE_COINS_PLACEMENT)));
    // Sent whatever the video's outcome, so it counts accepted taps and not payments.
    SDKManager::SendTjSelfShop("1", "", "", "", "");
}

void StorePopupController::OnFreeCoinsRVWatched(bool rewarded) {
    // A video without a reward leaves the stored time alone, so the coins stay ready for another
    // try.
    if (!rewarded) {
        return;
    }
    // The cooldown runs from the reward, not from the tap that asked for the video.
    SavedDateTime::Write(LAST_COINS_KEY, Now());
    const int coins = GetFreeCoinsReward();
    _coinsView->SetPaused(true);
    CurrencyV2Controller::AddReward({coins, CurrencyType::Coins}, "store_free_coins");
    Fly(CurrencyType::Coins, coins, _freeCoins->FlightStart());
    FreeGemsCheck();
    FreeCoinsCheck();
    SoundManager::PlaySound(REWARD_SOUND);
}

void StorePopupController::CALLBACK_BUTTON_ON_CONSUMABLE_PRESSED(int index) {
    // Keeps the index within the table and the flags, both of which are read below without a
    // bounds check.
    if (index < GemsSmall || index > DoubleCurrencies) {
        return;
    }
    const auto consumable = static_cast<Consumable>(index);
    const ConsumableRow& row = CONSUMABLES[index];
    // Refuses a tap while this row's video is out or once its count is full. A pack's count
    // returns to zero when it pays, but the bonus stays at 3 of 3, so it cannot be earned twice.
    if (_videoOut[index] || VideosWatched(consumable) >= row.videos) {
        return;
    }
    // Raised before the request: if the answer came at once, raising it afterwards would undo the
    // callback's reset and block the row. The flags are kept per row, so one row's video does not
    // hold up another's.
    _videoOut[index] = true;
    SDKManager::ShowVideo(row.placement, this, [this, consumable](bool rewarded) {
        // Lowered whatever the result, so a video that gave no reward can be tried again.
        _videoOut[consumable] = false;
        OnConsumableWatched(consumable, rewarded);
    });
}

void StorePopupController::OnConsumableWatched(Consumable consumable, bool rewarded) {
    if (!rewarded) {
        return;
    }
    const ConsumableRow& row = CONSUMABLES.at(consumable);
    const int watched = VideosWatched(consumable) + 1;
    // Stored after each rewarded video, so progress towards a pack survives leaving the store.
    Preferences::SetInt(row.counterKey, watched);
    // The small pack needs 2 videos: the first makes the count 1 and only updates the label, the
    // second makes it 2, which is no longer below the target, and pays.
    if (watched < row.videos) {
        ShowPackProgress(consumable, watched);
    } else if (consumable == DoubleCurrencies) {
        GrantDoubleCurrencies();
    } else {
        PayGemPack(consumable);
    }
}

void StorePopupController::PayGemPack(Consumable consumable) {
    const ConsumableRow& row = CONSUMABLES.at(consumable);
    // Read before the counter is reset further down, so it still holds the full count, such as 2
    // for the small pack.
    const std::string watched = std::to_string(VideosWatched(consumable));
    std::array<std::string_view, 3> fields{"", "", ""};
    // Fills only this pack's place: the medium pack puts 5 in the second field and leaves the
    // other two empty. The field merely views the string above, which has to live until the call
    // is done.
    fields.at(consumable) = watched;
    SDKManager::SendTjSelfShop("", fields[0], fields[1], fields[2], "");
    const int gems = Config().*row.gems;
    _gemsView->SetPaused(true);
    CurrencyV2Controller::AddReward({gems, CurrencyType::Gems}, fmt::format("store_{}", row.name));
    Fly(CurrencyType::Gems, gems, _gemPacks.at(consumable)->FlightStart());
    SoundManager::PlaySound(REWARD_SOUND);
    // Starts the pack over, so that it can be earned again; the bonus has no such reset.
    Preferences::SetInt(row.counterKey, 0);
    ShowPackProgress(consumable, 0);
}

void StorePopupController::GrantDoubleCurrencies() {
    ServiceLocator::SetDoubleCurrenciesPurchased(true);
    _doubleCurrenciesPrice->SetVisible(false);
    _doubleCurrenciesCheck->SetVisible(true);
    Tween::Scale(*_doubleCurrenciesCheck, 1, CHECK_SECONDS).From(0).Eased(Ease::OutBack);
    ui::TweenAlpha(*_doubleCurrenciesCheck, 1, FADE_SECONDS).From(0);
    _doubleCurrenciesParticle->SetActive(true);
    SoundManager::PlaySound(REWARD_SOUND);
    // SetUpLabels takes the bonus as owned only when both this key and the service's flag are
    // present, so both are set here.
    Preferences::SetString(IS_VIP_KEY, "True");
}

void StorePopupController::CALLBACK_BUTTON_ON_COINS(std::string_view id) {
    // Holds back further conversions, of whatever size, until the coins of the last one have
    // landed.
    if (_converting) {
        return;
    }
    const auto conversion = std::ranges::find(CONVERSIONS, id, &Conversion::id);
    // The test for a missing row must come first, since the second half reads through the
    // iterator. Gems equal to the price are enough.
    if (conversion == CONVERSIONS.end() || CurrencyV2Controller::Gems() < Config().*conversion->priceInGems) {
        Toast("钻石不足");
        return;
    }
    SDKManager::SendTjSelfShop("", "", "", "", conversion->statistic);
    const int coins = Config().*conversion->coins;
    // A pack configured to give no coins is refused here, before any gems are taken.
    if (coins <= 0) {
        Toast("钻石不足");
        return;
    }
    // Only the coins are held for the flight; the gems view is not paused, as nothing flies to it.
    _coinsView->SetPaused(true);
    // Both halves of the trade carry the same source, such as store_coinsSmall, so the gain and
    // its cost can be matched.
    CurrencyV2Controller::AddReward({coins, CurrencyType::Coins}, fmt::format("store_{}", conversion->id));
    CurrencyV2Controller::RemoveCurrency({Config().*conversion->priceInGems, CurrencyType::Gems},
                                         fmt::format("store_{}", conversion->id));
    // Raised before Fly, whose landing lowers it; the other order could leave it raised after a
    // flight that ended at once.
    _converting = true;
    // The row's distance from the start of the table is its tile's index, 2 for coinsBig.
    Fly(CurrencyType::Coins, coins, _conversions.at(conversion - CONVERSIONS.begin())->FlightStart(),
        [this] { _converting = false; });
    SoundManager::PlaySound(REWARD_SOUND);
}

void StorePopupController::Fly(CurrencyType type, int amount, Vec2 from, std::function<void()> landed) {
    const bool coins = type == CurrencyType::Coins;
    Ref<CurrencyView> view = coins ? _coinsView : _gemsView;
    // Pairs with the release in the callback below. Callers pause the view themselves as well,
    // because they change the wallet before they get here.
    view->SetPaused(true);
    (coins ? _coinsAnim : _gemsAnim)
        ->PlayAnim({.coinCount = amount,
                    .startPos = from,
                    .target = (coins ? _coinsTarget : _gemsTarget)->Object(),
                    .shakeTarget = true,
                    .targetReachedCallback = Guarded(this, [view, landed = std::move(landed)] {
                        // The view is captured as a reference of its own, since the local one is
                        // gone when the icons land.
                        view->SetPaused(false);
                        // Empty for the free items and the gem packs; only a conversion has
                        // something to do on landing.
                        if (landed) {
                            landed();
                        }
                    })});
}

} // namespace game
