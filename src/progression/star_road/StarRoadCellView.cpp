/*
 * Draws a road row with a currency or character prize and plays the change when progress reaches
 * it. ShowPrize sets the starting look, ShowPassed adds the marks of a prize already behind, and
 * OnReached asks StarRoadPrizes to pay, then celebrates or falls back to the passed look. Two
 * video buttons work beside this: one pays a currency row's bonus, remembered in the preferences
 * by row index, and the other unlocks the character. Currency goes first where a step names both.
 */
#include "progression/star_road/StarRoadCellView.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/ports/SkinNotificationPort.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "progression/characters/CharactersController.h"
#include "progression/star_road/StarRoadPrizes.h"
#include "progression/star_road/StarRoadScreenController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 84;
constexpr float POP_SECONDS = 0.35f;
constexpr float BONUS_DELAY = 1.2f;
constexpr float DIMMED = 0.5f;

// Row 4 is kept under Kavrin.Opti.StarRoad.RvPrize_4. The key holds only the position, so a taken
// bonus stays with the row even if the road's prizes change.
std::string BonusKey(int index) {
    return fmt::format("Kavrin.Opti.StarRoad.RvPrize_{}", index);
}

Sprite CurrencyIcon(const Currency_Data& currency) {
    return currency.currencyType == CurrencyType::Coins ? theme::CoinIcon() : theme::GemIcon();
}

Vec3 ScreenPositionOf(const ui::Widget& widget) {
    return Vec3(widget.GetRect().ScreenCenter(), 0);
}

} // namespace

bool StarRoadCellView::IsBonusTaken(int index) {
    return Preferences::GetInt(BonusKey(index)) == 1;
}

void StarRoadCellView::BuildCard(ui::Rect& card) {
    _rv = Object().Add<RvButtonDecorator>();
    theme::AddPanel(card, "panel");
    _prizeGroup = theme::AddGroup(card, "prize");
    ui::Image& well = theme::AddIcon(*_prizeGroup, "well", Sprite::Circle(theme::WELL), ICON_SIZE + 16);
    well.At(ui::LEFT, {16, 0});
    _icon = theme::AddIcon(well, "icon", {}, ICON_SIZE);
    _amount = theme::AddHeading(*_prizeGroup, "amount", "", 30).Sized(132, 48).At(ui::LEFT, {128, 0});
    _check = theme::AddIcon(well, "check", theme::Glyph(Figure::Check, theme::GREEN.light), 44)
                 .At(ui::BOTTOM_RIGHT, {6, -6});

    _bonus = theme::AddButton(card, "bonus", "", theme::GOLD).Sized(124, 60).Font(22).WithVideo();
    _bonus->At(ui::RIGHT, {-12, 0}).OnTap(this, &StarRoadCellView::CALLBACK_BUTTON_RV);
    _bonusCheck = theme::AddIcon(_bonus->Face(), "check", theme::Glyph(Figure::Check, theme::GREEN.light), 40)
                      .At(ui::TOP_RIGHT, {8, 8});
    // Takes the same place as the bonus button. The two do not meet, as the bonus is offered only
    // on a currency row and this one is shown only for a character.
    _unlock =
        theme::AddButton(card, "unlock", Tr("TXT_STAR_ROAD_UNLOCK"), theme::GOLD).Sized(124, 60).Font(20);
    _unlock->WithVideo().At(ui::RIGHT, {-12, 0}).OnTap(this, &StarRoadCellView::CALLBACK_BUTTON_RVToGetSkin);
}

void StarRoadCellView::ShowPrize() {
    // Whatever a redeemed prize or a cut-off animation may have altered here is put back first,
    // since the branches below set only what their own kind of prize needs.
    _check->SetVisible(false);
    _bonusCheck->SetVisible(false);
    _prizeGroup->SetAlpha(1);
    _bonus->SetVisible(false);
    _unlock->SetVisible(false);
    _icon->Object().SetLocalScale(1);
    _icon->Object().SetLocalRotation(Quat(1, 0, 0, 0));
    if (HasCurrency()) {
        _icon->SetSprite(CurrencyIcon(Step().currencyPrize));
        _amount->SetText(fmt::format("+{}", Step().currencyPrize.quantity));
        return;
    }
    const SkinParameters* character = CharactersController::Instance
                                          ? CharactersController::Instance->GetCharacter(Step().characterId)
                                          : nullptr;
    if (!character) {
        Log::Error("CellView is Empty");
        _icon->SetSprite({});
        _amount->SetText("");
        return;
    }
    _icon->SetSprite(character->skinIcon);
    _amount->SetText(Tr(character->holeName));
    // A character can be owned before its step is reached, through the video for instance; the row
    // then shows the check instead of the button.
    const bool unlocked = CharactersController::IsCharacterUnlocked(character->id);
    _check->SetVisible(unlocked);
    _unlock->SetVisible(!unlocked);
}

void StarRoadCellView::ShowPassed() {
    SetPrizeRedeemed();
    RvButtonCheck(true);
}

void StarRoadCellView::SetPrizeRedeemed() {
    if (HasCurrency()) {
        _prizeGroup->SetAlpha(DIMMED);
        _check->SetVisible(true);
    } else if (!Step().characterId.empty()) {
        _check->SetVisible(true);
        _unlock->SetVisible(false);
    }
}

void StarRoadCellView::RvButtonCheck(bool enabled) {
    const Currency_Data& bonus = Step().currencyRVPrize;
    // All three are needed: the caller allows it, the row's own prize is currency, and the bonus
    // is at least 1.
    const bool offered = enabled && HasCurrency() && bonus.quantity >= 1;
    _bonus->SetVisible(offered);
    if (!offered) {
        return;
    }
    _bonus->SetText(LocalizationManager::Fill(
        "+{0}<sprite={1}>", {fmt::to_string(bonus.quantity),
                             fmt::to_string(CurrencyTypeExtensions::GetSpiteIconKey(bonus.currencyType))}));
    const bool taken = IsBonusTaken(Index());
    _bonusCheck->SetVisible(taken);
    // A taken bonus stays in view with its check, but can no longer be pressed.
    _bonus->SetInteractable(!taken);
}

void StarRoadCellView::OnReached() {
    // When this call pays nothing, the row takes its passed look without sound or animation. The
    // screen is told in both cases.
    if (StarRoadPrizes::Pay(Index(), RewardFlight{.fromPosition = ScreenPositionOf(*_icon)})) {
        RedeemPrize();
    } else {
        ShowPassed();
    }
    Screen().OnStepReached();
}

/// The prize was paid just now: the row says so.
void StarRoadCellView::RedeemPrize() {
    if (HasCurrency()) {
        _check->SetVisible(true);
        Tween::Scale(_check->Object(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
        ui::TweenAlpha(*_prizeGroup, DIMMED, 0.4f);
        RvButtonCheck(true);
        // RvButtonCheck has just decided whether there is a bonus. If so, the button is held at
        // scale 0 for 1.2 seconds, so that the prize is seen first, and has its full size at 1.55.
        if (_bonus->Object().IsActiveSelf()) {
            _bonus->Object().SetLocalScale(0);
            Tween::Scale(_bonus->Object(), 1, POP_SECONDS).Delay(BONUS_DELAY).Eased(Ease::OutBack);
        }
    } else if (!Step().characterId.empty()) {
        _unlock->SetVisible(false);
        _check->SetVisible(true);
        Tween::Scale(_check->Object(), 1, 0.3f).From(7);
        // The icon swells to 1.2 by 0.3 seconds and is back to 1 at 0.5, while the shake, inserted
        // at 0, runs beside it until 0.4.
        Sequence(this)
            .Append(Tween::Scale(_icon->Object(), 1.2f, 0.3f).Eased(Ease::OutBack))
            .Append(Tween::Scale(_icon->Object(), 1, 0.2f))
            .Insert(0, Tween::PunchRotation(_icon->Object(), {0, 0, 10}, 0.4f, 10, 1));
        ShowCelebration();
    } else {
        // A row with neither prize skips the vibration and the sound below.
        return;
    }
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("Victory");
}

void StarRoadCellView::ShowCelebration() {
    Screen().BurstConfetti();
}

void StarRoadCellView::CALLBACK_BUTTON_RV() {
    if (!SDKManager::IsAdReady(RV_PLACEMENT) || IsBonusTaken(Index())) {
        Tween::PunchRotation(_bonus->Object(), {0, 0, 8}, 0.4f);
        return;
    }
    StartRoutine(_rv->HandleRvClick(
        this, [this](bool rewarded) { RVWatched(rewarded); }, std::string(RV_PLACEMENT)));
}

void StarRoadCellView::RVWatched(bool rewarded) {
    // Asked again, since the answer comes some time after the press and the bonus must be paid
    // only once.
    if (!rewarded || IsBonusTaken(Index())) {
        return;
    }
    // Saved before the reward is handed out, so that a repeated answer stops at the check above.
    Preferences::SetInt(BonusKey(Index()), 1);
    CurrencyV2Controller::AddReward(Step().currencyRVPrize, fmt::format("star_road_rv_prize_{}", Index()),
                                    RewardFlight{.fromPosition = ScreenPositionOf(*_bonus)});
    _bonusCheck->SetVisible(true);
    Tween::Scale(_bonusCheck->Object(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
    _bonus->SetInteractable(false);
}

void StarRoadCellView::CALLBACK_BUTTON_RVToGetSkin() {
    Screen().LockScroll(true);
    SDKManager::ShowVideo(SKIN_PLACEMENT, this, [this](bool watched) { SkinVideoWatched(watched); });
}

/// Straight into the profile: an early unlock is bought, not won, so it is not announced as a road prize.
void StarRoadCellView::SkinVideoWatched(bool watched) {
    // Released before the early return, so that a video broken off does not leave the road locked.
    Screen().LockScroll(false);
    const std::string& id = Step().characterId;
    if (!watched || CharactersController::IsCharacterUnlocked(id)) {
        return;
    }
    _unlock->SetVisible(false);
    PlayerData::Instance().SetCharacterUnlocked(id);
    Preferences::SetInt("CHARACTER_PURCHASED_" + id, 1);
    if (const SkinParameters* character = CharactersController::Instance->GetCharacter(id)) {
        SkinNotificationPort::Get().ShowBuy(*character);
    }
    _check->SetVisible(true);
    Tween::Scale(_check->Object(), 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
}

} // namespace game
