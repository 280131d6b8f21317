/*
 * Runs the characters page: two tabs over two lists that share one area, with a buying area or an
 * info button below. Showing the page leads to SelectCategory, which empties both lists, shows the
 * chosen one and sets the buttons to match. What the buying area offers follows from the coin
 * balance, the next price and whether a common character is still locked, so a random unlock and a
 * coin video both run ShowButtons again. BuildBody has to run before the page is shown, as the
 * widgets it makes are used without a test.
 */
#include "progression/characters/CharactersV2ScreenController.h"
#include "progression/store/StoreNavigator.h"

#include "engine/core/Log.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/ports/StorePort.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/footer/FooterController.h"
#include "platform_bridge/SDKManager.h"
#include "progression/characters/CharactersController.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;
using enum CharacterCategory;

namespace {

constexpr float TABS_HEIGHT = 76;
constexpr float TAB_WIDTH = 232;
/// Below the grid: the buy button with its hint, or the info button.
constexpr float KNOB_HEIGHT = 128;
constexpr float MARGIN = 16;
/// The buy button stays in sight but dimmed, where the configuration wants it so.
constexpr float DIMMED_ALPHA = 0.6f;
constexpr float TAB_PUNCH = 0.07f;
constexpr float TAB_PUNCH_SECONDS = 0.3f;

constexpr std::string_view COINS_VIDEO = "coin_mfzs";

const theme::Tone& ToneOfTab(bool chosen) {
    return chosen ? theme::BLUE : theme::PAPER;
}

CharactersController* Characters() {
    return CharactersController::Instance.Get();
}

void SetState(GameState state) {
    if (GameStateController* states = GameStateController::Instance()) {
        states->SetCurrentState(state);
    }
}

} // namespace

CharactersV2ScreenController::CharactersV2ScreenController()
    : FooterPage(Tr("TXT_CHARACTERS_TITLE"), theme::PURPLE) {}

void CharactersV2ScreenController::BuildBody(ui::Rect& body) {
    Instance = this;
    _coins = theme::AddCounter(HeaderLeft(), "coins", theme::CoinIcon());
    StoreNavigator::AddTo(_coins->Object());
    // Keeps the counter in step with later changes of the balance; Show writes the value to start
    // from.
    CurrencyV2Controller::OnCoinsBalanceChanged.Connect(this, [this](int coins) { _coins->SetValue(coins); });
    BuildTabs(body);
    // The top inset is 76 + 2 * 16 = 108: the tabs with a margin above and below them.
    ui::Rect& grids =
        theme::AddRect(body, "grids").Fill({MARGIN, TABS_HEIGHT + 2 * MARGIN, MARGIN, KNOB_HEIGHT});
    _commonCharactersScroll = grids.Object().AddChild<CharactersV2ScrollView>("common", *this, Common).Fill();
    _starRoadCaractersScroll =
        grids.Object().AddChild<CharactersV2ScrollView>("starRoad", *this, StarRoad).Fill();
    BuildKnob(body);
}

void CharactersV2ScreenController::BuildTabs(ui::Rect& body) {
    ui::Stack& row = theme::AddRow(body, "tabs", MARGIN).Tall(TABS_HEIGHT).At(ui::TOP, {0, -MARGIN});
    const auto add = [&](std::string name, std::string_view title, Sprite icon, CharacterCategory category) {
        theme::Button& tab = theme::AddButton(row, std::move(name), Tr(title), ToneOfTab(false));
        tab.Sized(TAB_WIDTH, TABS_HEIGHT).Font(24).WithIcon(std::move(icon), 36);
        tab.OnTap(this, [this, category] { CALLBACK_BUTTON_SelectTab(category); });
        return Ref<theme::Button>(tab);
    };
    _tab0 = add("tabCommon", "TXT_CHARACTERS_COMMON", theme::CoinIcon(), Common);
    _tab1 = add("tabStarRoad", "TXT_CHARACTERS_STAR_ROAD", theme::CrownIcon(), StarRoad);
    _cat0TabText = &theme::AddBadge(_tab0->Face(), "count", "0/0", theme::GOLD).TextLabel();
    _cat1TabText = &theme::AddBadge(_tab1->Face(), "count", "0/0", theme::GOLD).TextLabel();
}

void CharactersV2ScreenController::BuildKnob(ui::Rect& body) {
    _knob = theme::AddRect(body, "knob").FillWidth().Tall(KNOB_HEIGHT).At(ui::BOTTOM);
    theme::AddWorldText(*_knob, "hint", Tr("TXT_CHARACTERS_RANDOM"), 22).At(ui::TOP, {0, -8});
    // The group lets ShowButtons dim the button as a whole through one alpha. The group, the video
    // button and the all-unlocked text share the foot of the knob, and ShowButtons shows exactly
    // one of them at a time.
    _unlockGroup = theme::AddGroup(*_knob, "unlock");
    _unlockButton = theme::AddButton(*_unlockGroup, "buy", "", theme::GREEN);
    _unlockButton->Wide(264).WithIcon(theme::Emoji("🎲")).At(ui::BOTTOM, {0, 12});
    _unlockButton->OnTap(this, &CharactersV2ScreenController::CALLBACK_BUTTON_UnlockRandomCharacter);
    _rvButton = theme::AddButton(*_knob, "video", "", theme::GOLD);
    _rvButton->Wide(264).WithVideo().At(ui::BOTTOM, {0, 12});
    _rvButton->OnTap(this, &CharactersV2ScreenController::CALLBACK_BUTTON_Video);
    _allUnlocked = theme::AddWorldText(*_knob, "allUnlocked", Tr("TXT_CHARACTERS_ALL_UNLOCKED"), 28);
    _allUnlocked->At(ui::BOTTOM, {0, 36});
    // A child of the body and not of the knob, so that it can show on the star road tab, where the
    // knob is hidden.
    _infoButton = theme::AddButton(body, "info", Tr("TXT_CHARACTERS_HOW_TO_WIN"), theme::BLUE);
    _infoButton->Wide(320).Font(24).WithIcon(theme::Glyph(Figure::Info), 36).At(ui::BOTTOM, {0, 28});
    _infoButton->OnTap(this, &CharactersV2ScreenController::CALLBACK_BUTTON_INFO);
}

void CharactersV2ScreenController::Open(int dir) {
    Show(0, dir);
    SendShopEvent("shop_open");
}

void CharactersV2ScreenController::Show(int /*targetIndex*/, int dir) {
    SetState(GameState::CharactersPopup);
    _coins->SetValue(CurrencyV2Controller::Coins());
    SlideIn(dir);
    // Stops the routine of an earlier Show, so that showing the page twice does not leave two
    // running.
    _crossPromotion.Stop();
    _crossPromotion = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    const CharactersController* characters = Characters();
    // Opens on the tab that holds the worn character, or on the common one when there is no
    // controller to ask.
    SelectCategory(
        characters ? CharactersController::GetCharacterCategory(characters->GetCurrentSelectedCharacter().id)
                   : Common);
    UpdateTabs();
}

void CharactersV2ScreenController::Hide() {
    PopOut();
    SetState(GameState::Home);
    _crossPromotion.Stop();
    SendShopEvent("shop_close");
}

void CharactersV2ScreenController::Hide(int dir) {
    // Emptying the lists is left to the slide's callback; done here, the slots would be gone as
    // the page starts to leave.
    SlideOut(dir, [this] {
        _commonCharactersScroll->Clear();
        _starRoadCaractersScroll->Clear();
    });
    _crossPromotion.Stop();
    SendShopEvent("shop_close");
}

void CharactersV2ScreenController::OnCloseTapped() {
    if (FooterController::Instance) {
        // Where there is a footer, its Play button is pressed in the player's stead, so that the
        // change of page goes through the footer.
        FooterController::Instance->Button(FooterButtonType::Play).CALLBACK_BUTTON_OnButtonPressed();
    } else {
        Hide();
    }
}

void CharactersV2ScreenController::SendShopEvent(std::string_view name) const {
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent(name, {{"gems", CurrencyV2Controller::Gems()},
                                                                   {"coins", CurrencyV2Controller::Coins()},
                                                                   {"type", "characters_shop"}});
}

CharactersV2ScrollView& CharactersV2ScreenController::Scroll(CharacterCategory category) const {
    return category == Common ? *_commonCharactersScroll : *_starRoadCaractersScroll;
}

void CharactersV2ScreenController::SelectCategory(CharacterCategory category) {
    _currentCategory = category;
    _commonCharactersScroll->Clear();
    _starRoadCaractersScroll->Clear();
    const CharacterCategory other = category == Common ? StarRoad : Common;
    Scroll(other).SetVisible(false);
    Scroll(category).SetVisible(true);
    Scroll(category).Show();
    SetTabChosen(category);
    ShowButtons(category == Common);
    _infoButton->SetVisible(category != Common);
    AnimateTab(category == Common ? *_tab0 : *_tab1);
}

void CharactersV2ScreenController::SetTabChosen(CharacterCategory category) {
    _tab0->SetTone(ToneOfTab(category == Common));
    _tab1->SetTone(ToneOfTab(category == StarRoad));
}

void CharactersV2ScreenController::AnimateTab(theme::Button& tab) {
    // Ends a punch still under way, so that the new one starts from the tab's resting scale and
    // not from a stretched one.
    _tabPunch.Complete();
    _tabPunch = Tween::PunchScale(tab, Vec3(TAB_PUNCH), TAB_PUNCH_SECONDS, 10, 1);
}

void CharactersV2ScreenController::CALLBACK_BUTTON_SelectTab(CharacterCategory category) {
    // The tab shown takes no taps.
    if (category != _currentCategory) {
        SelectCategory(category);
    }
}

void CharactersV2ScreenController::UpdateTabs() {
    // Bound by position: the status gives the star road first, while the first tab is the common
    // one. Swapping the names would swap the counts without a compile error.
    const auto [starRoad, common] = CharactersController::GetCharactersStatus();
    _cat0TabText->SetText(fmt::format("{}/{}", common.unlocked, common.total));
    _cat1TabText->SetText(fmt::format("{}/{}", starRoad.unlocked, starRoad.total));
}

int CharactersV2ScreenController::GetNextRandomUnlockCost() {
    return CharactersController::GetNextRandomUnlockCost();
}

void CharactersV2ScreenController::ShowButtons(bool show) {
    _knob->SetVisible(show);
    if (!show) {
        return;
    }
    const int price = GetNextRandomUnlockCost();
    const bool anyLocked = Characters() && Characters()->HasCharacterToUnlock(Common);
    // Needs a character left to unlock as well as the coins. At a price of 500 with one still
    // locked, 500 coins show the buy button in full; 300 show it dimmed if the configuration fades
    // it, else the video button for the missing 200.
    const bool affordable = anyLocked && CurrencyV2Controller::Coins() >= price;
    const bool dimmed = !affordable && CharactersController::Config().FadeCharactersBuyButtonIfNotCoins;
    _unlockButton->SetText(Currency_Data(price, CurrencyType::Coins).ToString());
    _unlockGroup->SetVisible(affordable || dimmed);
    _unlockGroup->SetAlpha(affordable ? 1 : DIMMED_ALPHA);
    // A video would only bring coins, which buy nothing once every common character is owned.
    _rvButton->SetVisible(!affordable && !dimmed && anyLocked);
    _allUnlocked->SetVisible(!anyLocked && !dimmed);
    // Held at 0, since the text is written even when the balance exceeds the price and the button
    // is hidden.
    const int lacking = std::max(price - CurrencyV2Controller::Coins(), 0);
    _rvButton->SetText("+" + Currency_Data(lacking, CurrencyType::Coins).ToString());
}

void CharactersV2ScreenController::CALLBACK_BUTTON_UnlockRandomCharacter() {
    CharactersController* characters = Characters();
    if (!characters) {
        return;
    }
    // ShowButtons merely fades the dimmed button, so a tap can arrive without enough coins; it
    // leads to the store.
    if (CurrencyV2Controller::Coins() < GetNextRandomUnlockCost()) {
        StorePort::Get().OpenStore(GameState::CharactersPopup, nullptr);
        ShowButtons(true);
        return;
    }
    const SkinParameters* character = characters->UnlockRandomCharacter();
    if (!character) {
        Log::Warning("No Character to unlock");
        return;
    }
    // Paid after a character was really given and before the count of unlocks goes up, as the
    // price grows with each: raising the count first would charge the next price.
    CurrencyV2Controller::RemoveCurrency({GetNextRandomUnlockCost(), CurrencyType::Coins},
                                         "unlock_common_character_" + character->id);
    CharactersController::SetRandomUnlocks(CharactersController::RandomUnlocks() + 1);
    characters->SelectCharacter(character->id);
    // The selection and this id must both be set before the redraw, since a slot plays its unlock
    // when its character is worn and matches the id. A slot in view does so in the refresh; one
    // out of view does so when scrolling fills it.
    justUnlockedCharacter = character->id;
    _commonCharactersScroll->RefreshActiveCellViews();
    _commonCharactersScroll->ScrollTo(character->id);
    ShowButtons(true);
    UpdateTabs();
    NotificationListener::Raise(badge::CHARACTER_SELECTED, true);
}

void CharactersV2ScreenController::CALLBACK_BUTTON_Video() {
    SDKManager::ShowVideo(COINS_VIDEO, this, [this](bool watched) {
        // Worked out when the video ends, as the balance may have moved meanwhile. With 300 coins
        // and a price of 500 it grants 200, just enough for one unlock; with nothing lacking it
        // grants none.
        const int lacking = GetNextRandomUnlockCost() - CurrencyV2Controller::Coins();
        if (watched && lacking > 0) {
            CurrencyV2Controller::AddReward({lacking, CurrencyType::Coins}, "characters_video");
        }
        OnRvRewarded();
    });
}

void CharactersV2ScreenController::CALLBACK_BUTTON_INFO() {
    if (ToastController::Instance) {
        ToastController::Instance->Show(Tr("比赛胜利提升段位解锁限定皮肤!"));
    }
}

void CharactersV2ScreenController::Reload() {
    // The other tab's list needs no redraw here, because SelectCategory empties both lists and
    // shows the chosen one anew.
    Scroll(_currentCategory).RefreshActiveCellViews();
}

} // namespace game
