/*
 * Makes one offer of extra seconds at a time and reports the answer through the callback given to
 * Show. Three ways lead to Finish: a tap on the video button, with the bonus only if the video was
 * earned, a refusal, and the end of the countdown, which both give 0. Finish alone hides the popup
 * and calls back. The popup is built once and reused, so Show restores what the last offer left
 * behind.
 */
#include "match/flow/breaks/ExtraTimeUI.h"

#include "engine/motion/Animator.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/breaks/NativeAdRoom.h"
#include "match/flow/results/ContinueGroup.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// The ticking sound, the dial and the TimesUp event all use this length, which keeps them in step.
constexpr int OFFER_SECONDS = 8;
constexpr float LINGER_SECONDS = 1;

bool IsJapanese() {
    return LocalizationManager::GetLanguage() == "Japanese";
}

int SecondsOfOffer(int count) {
    // While this config is enabled it decides the bonus for every count. Otherwise the first offer
    // has its own length, and the second and all later ones share SecondExtraTime.
    if (const RebornExtraTimeConfig& reborn = Configs().rebornExtraTimeConfig; reborn.IsEnable()) {
        return reborn.GetBonusSeccond(count);
    }
    return count == 1 ? Configs().extraTimeConfig.ExtraTime : Configs().extraTimeConfig.SecondExtraTime;
}

void ReportOffer() {
    const BaseGameManager& match = *BaseGameManager::Instance;
    AnalyticsController& analytics = *AnalyticsController::Instance();
    analytics.ExtraTimeTriggered(match.CurrentHole()->Size(), match.KillCount(),
                                 RanksPort::Get().CachedRank(), GameModeManager::Instance->CurrentMode().id);
    analytics.RVButtonDisplayed(AnalyticsController::RV_Extra_Time);
}

} // namespace

void ExtraTimeUI::Build() {
    Fill().Hidden();
    _rvBtn = Object().Add<RvButtonDecorator>();
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_EXTRA_TIME_TITLE"), theme::PURPLE);
    PlaceAboveNativeAd(_popup->Card().Padded({24, 56, 24, 16}), 380);
    BuildCountdown();
    theme::AddText(_popup->Card(), "pitch", Tr("TXT_EXTRA_TIME_PITCH")).Sized(416, 32);
    BuildButtons();
    if (IsJapanese()) {
        _takeButton->Font(18);
        _popup->Title().Font(20);
    }
}

void ExtraTimeUI::BuildCountdown() {
    auto& dial = theme::AddImage(_popup->Card(), "countdown", Sprite::Ring(16, theme::WELL)).Sized(200);
    auto& ring = theme::AddImage(dial, "ring", Sprite::Ring(16, theme::PURPLE.base))
                     .Filled({.method = FillMethod::Radial, .reversed = true});
    theme::AddIcon(dial, "clock", theme::Emoji("⏰"), 92).At(0, 22);
    auto& seconds = theme::AddHeading(dial, "seconds", "", 40).At(0, -50);
    const auto show = [&ring, &seconds](float time) {
        // After 2.5 of the 8 seconds the ring is at 0.6875 and the text says 6. Rounding up keeps
        // the text from reaching 0 before the time is over.
        ring.SetFillAmount(1 - time / OFFER_SECONDS);
        seconds.SetText(std::to_string(CeilToInt(OFFER_SECONDS - time)));
    };
    auto& trigger = dial.Object().Add<ExtraTimeUITrigger>(*this);
    _countdown = dial.Object().Add<Animator>();
    _countdown->AddState("Running",
                         {.seconds = OFFER_SECONDS, .pose = show, .events = {{OFFER_SECONDS, "TimesUp"}}});
    _countdown->OnEvent("TimesUp", trigger, [&trigger] { trigger.TRIGGER_TimesUp(); });
}

void ExtraTimeUI::BuildButtons() {
    // The room stays when the buttons go, so that the card keeps its size.
    ui::Rect& room = theme::AddRect(_popup->Card(), "buttons").Sized(416, 140);
    _buttonGroup = theme::AddRect(room, "buttonGroup").Object();
    _takeButton = AddVideoButton(*_buttonGroup, "takeExtraTime", "").Wide(368).At(ui::TOP);
    _takeButton->OnTap(this, &ExtraTimeUI::CALLBACK_TakeExtraTime);
    theme::AddTextButton(*_buttonGroup, "decline", Tr("TXT_RESULT_DECLINE"))
        .At(ui::BOTTOM)
        .OnTap(this, &ExtraTimeUI::CALLBACK_RefuseExtraTime);
}

void ExtraTimeUI::Show(Answer addTimeAction, int count) {
    SoundManager::PlaySound("Timer_Tick", OFFER_SECONDS);
    _addTime = std::move(addTimeAction);
    _bonusSecond = SecondsOfOffer(count);
    _takeButton->SetText(Tr("加时{0}{1}", _bonusSecond, Tr("TXT_GAME_SECOND")));
    // TimesUp hides the buttons, so an offer that ran out would leave the next one without them.
    _buttonGroup->SetActive(true);
    // From the top each time: the last offer's countdown was frozen where it was answered.
    _countdown->SetEnabled(true);
    _countdown->Play("Running");
    Object().SetSiblingIndex(INT_MAX);
    SetVisible(true);
    _popup->OpenGuarded();
    ReportOffer();
    SDKManager::ShowNative();
}

void ExtraTimeUI::CALLBACK_TakeExtraTime() {
    // Stopped before the video starts, or TimesUp could come while it plays and answer with 0, and
    // the earned seconds would be lost. The popup stops taking input as well, so a second tap
    // can't start another video or refuse.
    _countdown->SetEnabled(false);
    _popup->Group().SetInteractable(false);
    StartRoutine(_rvBtn->HandleRvClick(
        this, [this](bool earned) { Finish(earned ? _bonusSecond : 0); },
        AnalyticsController::RV_Extra_Time));
    SDKManager::CloseNative();
}

void ExtraTimeUI::TimesUp() {
    // The offer can no longer be taken while the popup lingers for a second; the answer of 0
    // follows after that.
    _buttonGroup->SetActive(false);
    After(LINGER_SECONDS, [this] { Finish(0); });
}

void ExtraTimeUI::Finish(int seconds) {
    // The callback is taken out before it is called, so a second Finish for the same offer finds
    // nothing and does nothing. It also lets the callback open a new offer with Show, whose answer
    // would otherwise be wiped out afterwards.
    if (const Answer addTime = std::exchange(_addTime, nullptr)) {
        SetVisible(false);
        SDKManager::CloseNative();
        addTime(seconds);
    }
}

} // namespace game
