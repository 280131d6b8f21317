/*
 * Runs the worlds shop, either as a page that slides in beside the footer or as a pop-up on a home
 * without one. Show rebuilds the list's data from the config, MapManager and the wallet, fills the
 * recycled cells and scrolls to the map that matters most; closing empties the list once the shop
 * has moved out. The cells change the profile themselves and then call Reload, which redraws them
 * in place with their animations. The static queries need no open shop, so the badge and the
 * automatic opening use the same rules as the cells. Show also sets the flag that holds back any
 * later automatic opening.
 */
#include "progression/worlds_shop/WorldPopupController.h"
#include "progression/store/StoreNavigator.h"

#include "engine/core/Random.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/ports/FoundationEvents.h"
#include "foundation/ports/StorePort.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/ports/FastLoadingPort.h"
#include "match/flow/results/Confetti.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;
using Status = WorldCellData::WorldStatus;

namespace {

/// The shop's column; a wider screen leaves margins beside it.
constexpr float COLUMN_WIDTH = 540;
constexpr float PROGRESSION_HEIGHT = 48;
// The list starts at 48 + 16 = 64, below the progress pill.
constexpr float LIST_TOP = PROGRESSION_HEIGHT + 16;
constexpr float VIDEO_MARGIN = 12;
constexpr float VIDEO_ROOM = 100;
constexpr float SCROLL_SECONDS = 0.35f;
constexpr float POP_SECONDS = 0.45f;
constexpr float FADE_SECONDS = 0.3f;
constexpr std::string_view VIDEO_PLACEMENT = "home_mfzs";

const std::vector<WorldsShopConfig::WorldData>& Worlds() {
    return Configs().worldsShopConfig.Worlds();
}

// The balance in the price's own currency, so maps priced in different currencies are each judged
// correctly.
int Balance(const Currency_Data& price) {
    return CurrencyV2Controller::GetCurrencyAmount(price.currencyType);
}

// The header shows one currency, that of the first map in the config, or gems when there are no
// maps.
CurrencyType ShopCurrency() {
    return Worlds().empty() ? CurrencyType::Gems : Worlds().front().cost.currencyType;
}

// Decides how the shop enters and leaves, how far down it reaches, and who puts the game state
// back.
bool InFooterHome() {
    return FooterController::Instance.Get() != nullptr;
}

// The balances are read when the event is built, so the opening and closing events each carry
// their own.
EventProperties ShopEvent() {
    return {{"gems", CurrencyV2Controller::Gems()},
            {"coins", CurrencyV2Controller::Coins()},
            {"type", "world_shop"}};
}

} // namespace

WorldPopupController::WorldPopupController() : FooterPage(Tr("TXT_WORLDS_SHOP"), theme::BLUE) {}

bool WorldPopupController::IsMapUnlocked(std::string_view id) {
    // A map that costs nothing is unlocked without any record of a purchase.
    return MapManager::HasMapBeenPurchased(id) ||
           Configs().worldsShopConfig.GetWorldData(id).cost.quantity == 0;
}

WorldCellData::WorldStatus WorldPopupController::StatusOf(std::string_view id) {
    // Tested before ownership, so the current map reads as selected even when it was never bought.
    // Without a MapManager no map is selected.
    if (MapManager::Instance && MapManager::Instance->CurrentMap().id == id) {
        return Status::Selected;
    }
    return IsMapUnlocked(id) ? Status::Unlocked : Status::Locked;
}

// The first in config order, not the cheapest: with locked maps at 500, 200 and 100 and a balance
// of 250, the answer is 1. It is -1 when nothing locked can be paid for, and a price equal to the
// balance counts as payable.
int WorldPopupController::IndexOfFirstPurchasableMap() {
    const auto& worlds = Worlds();
    for (int i = 0; i < std::ssize(worlds); ++i) {
        if (!IsMapUnlocked(worlds[i].id) && worlds[i].cost.quantity <= Balance(worlds[i].cost)) {
            return i;
        }
    }
    return -1;
}

// Looks at ownership alone; whether the balance pays for the map plays no part.
std::optional<std::string> WorldPopupController::GetFirstLockedWorld() {
    const auto locked =
        std::ranges::find_if(Worlds(), [](const auto& world) { return !IsMapUnlocked(world.id); });
    return locked == Worlds().end() ? std::nullopt : std::optional(locked->id);
}

std::vector<std::string> WorldPopupController::UnlockedWorlds() {
    std::vector<std::string> unlocked;
    for (const auto& world : Worlds()) {
        if (IsMapUnlocked(world.id)) {
            unlocked.push_back(world.id);
        }
    }
    return unlocked;
}

// Draws from the free maps as well as the bought ones, and falls back to a fixed map when there
// are none.
std::string WorldPopupController::GetRandomUnlockedWorld() {
    const std::vector<std::string> unlocked = UnlockedWorlds();
    return unlocked.empty() ? "City" : unlocked[Random::Range(0, static_cast<int>(unlocked.size()))];
}

std::string WorldPopupController::GetRandomWorld() {
    return Worlds().empty() ? "City" : Worlds()[Random::Range(0, static_cast<int>(Worlds().size()))].id;
}

// The main menu V2 stands in for the first collected gem here, whereas CheckAutoOpen does nothing
// at all in that menu. Any earlier Show, by hand or automatic, makes this false while its flag
// stays set.
bool WorldPopupController::NeedToBeShown() const {
    return IndexOfFirstPurchasableMap() >= 0 && MapManager::Instance && !*_autoNavigatedInCurrentSession &&
           (CurrencyV2Controller::FirstGemCollected() || OptimizationHelper::IsMainMenuV2Enabled());
}

void WorldPopupController::BuildBody(ui::Rect& body) {
    // The cells reach the shop only through this pointer, and they ignore purchases and selections
    // while it is null.
    Instance = this;
    _balance = theme::AddCounter(HeaderLeft(), "balance",
                                 ShopCurrency() == CurrencyType::Coins ? theme::CoinIcon() : theme::GemIcon())
                   .Sized(120, 48)
                   .At(ui::LEFT);
    StoreNavigator::AddTo(_balance->Object());
    ui::Rect& column = theme::AddRect(body, "shop").Wide(COLUMN_WIDTH);
    ui::Image& pill = theme::AddPatch(column, "progression", theme::GLASS, FULLY_ROUND)
                          .Sized(136, PROGRESSION_HEIGHT)
                          .At(ui::TOP, {0, -8});
    theme::AddIcon(pill, "icon", theme::Emoji("🗺️"), 32).At(ui::LEFT, {12, 0});
    _worldProgression = theme::AddWorldText(pill, "count", "", 26).At(ui::RIGHT, {-16, 0});
    _scroller = column.Object().AddChild<ui::RecyclingList>("list", ui::VERTICAL, 8, ui::Insets(0, 8));
    _scroller->Fill({0, LIST_TOP, 0, 0});
    // The count comes from _data, so clearing _data and reloading is all it takes to empty the
    // list on closing.
    _scroller->SetSource(
        this, {.count = [this] { return static_cast<int>(_data.size()); },
               .size = [](int) { return WorldCellView::SIZE; },
               .create = [this](SceneObject& parent, int) -> SceneObject& { return CreateCell(parent); },
               .fill = [this](SceneObject& cell, int index) { FillCell(cell, index); }});
    BuildVideoButton(column);
    _confetti = body.Object().AddChild<Confetti>("confetti");
    _confetti->Fill();
    // Follows only the currency that the header shows; a change in another one leaves the counter
    // as it is.
    CurrencyV2Controller::BalanceChanged(ShopCurrency())->Connect(this, [this](int) { UpdateBalance(); });
    // Sets the badge either way: raised while some locked map can be paid for, taken down
    // otherwise.
    FoundationEvents::GemsBadgeStale.Connect(
        this, [] { NotificationListener::Raise(badge::NEW_WORLD, IndexOfFirstPurchasableMap() != -1); });
}

void WorldPopupController::BuildVideoButton(ui::Rect& column) {
    _adButton = theme::AddButton(column, "free_gems", "", theme::GREEN).WithVideo();
    _adButton->OnTap(this, &WorldPopupController::CALLBACK_BUTTON_GetADGems);
    // Stays hidden until ShowVideoButton has data to decide by.
    _adButton->SetVisible(false);
}

SceneObject& WorldPopupController::CreateCell(SceneObject& parent) {
    return parent.AddChild<WorldCellView>("cell").Object();
}

void WorldPopupController::FillCell(SceneObject& cell, int index) {
    cell.SetName(_data[index].id);
    // Not a reload: a cell that scrolls into view shows its status but plays no animation.
    cell.Get<WorldCellView>()->SetData(_data[index], false);
}

// Adds one entry per configured map, in config order, so an index from IndexOfFirstPurchasableMap
// also fits _data.
void WorldPopupController::GetData() {
    _data.clear();
    const MapManager* maps = MapManager::Instance.Get();
    for (const auto& world : Worlds()) {
        WorldCellData cell{
            .status = StatusOf(world.id), .price = world.cost, .name = world.id, .id = world.id};
        // The index is checked before the map is dereferenced. A map that MapManager does not know
        // keeps its id as its name and has no picture.
        if (maps && maps->GetMapIndex(world.id) >= 0) {
            const MapParameters& map = *maps->GetMapWithId(world.id);
            cell.preview = map.shopPreview;
            cell.name = map.mapName;
        }
        _data.push_back(std::move(cell));
    }
    // Whether the video is offered depends on the same purchases and balance as the cells, so it
    // is settled again with them.
    ShowVideoButton();
}

void WorldPopupController::ShowVideoButton() {
    // Gems for a video are offered only while no locked map can be paid for.
    const bool shown = IndexOfFirstPurchasableMap() == -1;
    // Without a footer the shop reaches down over the room that the footer would take.
    const float bottom = InFooterHome() ? 0 : -FooterLayout::HEIGHT;
    _adButton->SetVisible(shown);
    _adButton->At(ui::BOTTOM, {0, bottom + VIDEO_MARGIN});
    // With the footer the list ends 100 above the bottom while the button shows, and at 0
    // otherwise. Without it both move down by the footer's height: for a height of 120 that would
    // be -20 and -120, with the button at -108.
    _scroller->GetRect().SetInsets({0, LIST_TOP, 0, bottom + (shown ? VIDEO_ROOM : 0)});
}

void WorldPopupController::Show(int dir) {
    // Set before the game state changes, so that a CheckAutoOpen run by that change cannot open
    // the shop a second time.
    _autoNavigatedInCurrentSession = true;
    // Closing shrinks the button over 0.3 seconds; a shop reopened within that time must not have
    // that tween working against the one that grows it below.
    Tween::KillAll(&_adButton->Object());
    GameStateController::Instance()->SetCurrentState(GameState::WorldsShop);
    InFooterHome() ? SlideIn(dir) : PopIn();
    RefreshData();
    UpdateBalance();
    // The handle holds one routine, so the old one is stopped before it is replaced.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    _adButton->SetText("+" + Currency_Data(VIDEO_GEMS, CurrencyType::Gems).ToString());
    Tween::Scale(*_adButton, 1, POP_SECONDS).From(0).Delay(FADE_SECONDS).Eased(Ease::OutBack);
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent("shop_open", ShopEvent(), true);
}

// For an opening or a new balance: refills the whole list without animations and scrolls to the
// target. Reload is the gentler way, which keeps the scroll position.
void WorldPopupController::RefreshData() {
    GetData();
    _scroller->Reload();
    ScrollTo(TargetIndex());
    UpdateProgression();
}

// A map that can be bought now comes before the selected one. With neither the result is -1, and
// ScrollTo then leaves the list where it is.
int WorldPopupController::TargetIndex() const {
    const int affordable = IndexOfFirstPurchasableMap();
    if (affordable >= 0) {
        return affordable;
    }
    const auto selected = std::ranges::find(_data, Status::Selected, &WorldCellData::status);
    return selected == _data.end() ? -1 : static_cast<int>(selected - _data.begin());
}

void WorldPopupController::ScrollTo(int index) {
    if (index < 0) {
        return;
    }
    // The cell half a cell below the top edge, so that the one before it peeks in and shows there is more.
    _scroll.Kill();
    _scroll =
        ui::TweenScroll(*_scroller, _scroller->OffsetOf(index, -0.5f), SCROLL_SECONDS).Eased(Ease::OutBack);
}

void WorldPopupController::UpdateProgression() {
    // The selected map counts, bought or not.
    const auto owned =
        std::ranges::count_if(_data, [](const WorldCellData& cell) { return cell.status != Status::Locked; });
    // Counted from _data, so GetData must have run first. Five maps, of which one is free and two
    // are bought, read "3/5".
    _worldProgression->SetText(fmt::format("{}/{}", owned, _data.size()));
}

void WorldPopupController::UpdateBalance() {
    _balance->SetValue(CurrencyV2Controller::GetCurrencyAmount(ShopCurrency()));
}

// Redraws the cells in place after a purchase or a selection, with the animations these earned.
void WorldPopupController::Reload() {
    GetData();
    for (int i = 0; i < std::ssize(_data); ++i) {
        // Rows out of view have no cell; FillCell gives them the new data when they scroll in.
        if (SceneObject* cell = _scroller->CellAt(i)) {
            cell->Get<WorldCellView>()->RefreshCellView();
        }
    }
    UpdateProgression();
}

void WorldPopupController::OnCloseTapped() {
    // Beside a footer the shop is one of its pages, so closing it means pressing the Play button
    // there.
    if (InFooterHome()) {
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        Hide();
    }
}

// The way out without a footer. Unlike CALLBACK_BUTTON_Close, it hands the game state back to the
// home itself.
void WorldPopupController::Hide() {
    // A second call while the shop is already closed would otherwise send another closing event.
    if (!IsShown()) {
        return;
    }
    Closing();
    // The data is dropped only once the pop-up is out, so the cells stay drawn while it leaves.
    PopOut([this] { _data.clear(), _scroller->Reload(); });
    Tween::Scale(*_adButton, 0, FADE_SECONDS);
    // This change may run CheckAutoOpen, and the flag set by Show is what keeps the shop from
    // opening again at once.
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

// The way out beside a footer: the game state is left to whoever moves the player on.
void WorldPopupController::CALLBACK_BUTTON_Close(int dir) {
    if (!IsShown()) {
        return;
    }
    Closing();
    SlideOut(dir, [this] { _data.clear(), _scroller->Reload(); });
    Tween::Scale(*_adButton, 0, FADE_SECONDS);
}

void WorldPopupController::Closing() {
    _promoHider.Stop();
    _scroll.Kill();
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent("shop_close", ShopEvent(), true);
}

void WorldPopupController::CALLBACK_BUTTON_GetADGems() {
    SDKManager::ShowVideo(VIDEO_PLACEMENT, this, [this](bool watched) {
        if (watched) {
            // Through the wallet, so that the balances and the badges hear of it.
            CurrencyV2Controller::SetGems(CurrencyV2Controller::Gems() + VIDEO_GEMS);
            // The new gems may pay for a map: the button then goes away and the list scrolls to
            // that map.
            RefreshData();
        }
    });
}

void WorldPopupController::NotEnoughCurrecies(WorldCellView& cell) {
    // The store is used only when the feature is on, enough games have been played and a store
    // exists; otherwise the player is told in the shop what is lacking.
    if (FeatureManager::Config().Store &&
        OptimizationHelper::HasPlayed(Configs().storeConfig.FirstTimeAppearance) &&
        StorePort::Get().Exists()) {
        // Put away first, since the classic home's shop hands the state back to the home as it goes; the
        // store reopens the shop as it closes.
        InFooterHome() ? CALLBACK_BUTTON_Close(0) : Hide();
        // The shop is already put away here, so a store that does not open must bring it back.
        if (!StorePort::Get().OpenStore(GameState::WorldsShop, nullptr)) {
            Show(0);
        }
        return;
    }
    cell.ShowMissing();
    WiggleVideoButton();
}

void WorldPopupController::WiggleVideoButton() {
    SceneObject& button = _adButton->Object();
    // Stops both the entrance and an earlier wiggle. Either may have stopped partway, so size and
    // rotation are reset before the new tweens start from them.
    Tween::KillAll(&button);
    button.SetLocalScale(1);
    button.SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::Scale(button, 1.3f, 0.3f);
    Tween::PunchRotation(button, {0, 0, 15}, 0.5f, 20, 2);
    // Grows to 1.3 by 0.3 seconds, swings until 0.5, then shrinks back by 0.7.
    Tween::Scale(button, 1, 0.2f).Delay(0.5f).OnComplete(this, [this] {
        _adButton->Object().SetLocalScale(1);
    });
}

void WorldPopupController::PlaySelected() {
    // The cover puts the map back and comes down again if the home refuses the start (too soon after it came
    // up, or offline); the shop then stays as it was.
    FastLoadingPort::Get().StartMatch([] {}, [] { HomeManager::Instance->Play(false); });
}

void WorldPopupController::Celebrate() {
    _confetti->Burst();
}

// Opens the shop from the home by itself, when a map can be paid for, the first gem has been
// collected and Show has not yet set its flag.
void WorldPopupController::CheckAutoOpen() {
    const GameStateController* states = GameStateController::Instance();
    if (!OptimizationHelper::IsWorldShopEnabled() || OptimizationHelper::IsMainMenuV2Enabled() || !states ||
        states->CurrentState() != GameState::Home) {
        return;
    }
    if (IndexOfFirstPurchasableMap() >= 0 && MapManager::Instance && !*_autoNavigatedInCurrentSession &&
        CurrencyV2Controller::FirstGemCollected()) {
        Show(0);
    }
}

void WorldPopupAutoOpening::OnEnable() {
    const auto check = [] {
        if (WorldPopupController* shop = WorldPopupController::Instance.Get()) {
            shop->CheckAutoOpen();
        }
    };
    // The home may already be the current state before the signal is connected, so the first check
    // does not wait for a change.
    check();
    GameStateController::Instance()->OnGameStateChange.Connect(this, check);
}

void WorldPopupAutoOpening::OnDisable() {
    // The controller may already be gone when this is disabled, for instance while everything is
    // torn down.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

} // namespace game
