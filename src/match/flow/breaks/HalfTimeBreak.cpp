/*
 * Runs the part of the half-time stop that every kind of break has in common. Build prepares a
 * stopwatch dial and its animation, ShowTimeLeft renews the number on it, and
 * ActivateBackgroundClick shrinks the dial, creates the page and passes it to the derived class's
 * Open, which fills it with the help of the button and hint methods here. A tap ends in one of two
 * callbacks, and both make the page deaf before doing anything else, so a second tap finds nothing
 * to answer. The page lives from ActivateBackgroundClick until OnDisable. The dial and the
 * animator are used without a check, so Build has to come first.
 */
#include "match/flow/breaks/HalfTimeBreak.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/hole/ChronoEndBehaviour.h"
#include "match/core/hole/Hole.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/flow/results/ContinueGroup.h"
#include "ui_toolkit/effects/QuibTextFlash.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr int TICKS = 8;
/// A finger that was steering a moment ago must not answer the offer.
constexpr float DEAF_SECONDS = 0.4f;

/// With nothing else on offer, a bigger hole.
PowerUpType Offered() {
    // The text on the button, the picture and the grant all have to agree on this fallback: with
    // None available, the player is shown and given Bigger.
    const PowerUpType offer = *PowerUpManager::AvailablePoweUp;
    return offer == PowerUpType::None ? PowerUpType::Bigger : offer;
}

} // namespace

void HalfTimeBreak::Build() {
    Fill();
    _rvProcessor = Object().Add<RvButtonDecorator>();
    BuildChrono();
    Animate();
}

void HalfTimeBreak::BuildChrono() {
    // Low on the screen: the player's name and numbers are over the hole, in the middle.
    _chrono = theme::AddRect(*this, "chrono").Sized(160, 128).At(0, -270);
    theme::AddPatch(*_chrono, "knob", theme::BLUE.dark, 5).Sized(26, 16).At(ui::TOP);
    const Shape dial{
        .radius = FULLY_ROUND, .outline = 7, .outlineColor = theme::BLUE.base, .shadow = theme::SOFT_SHADOW};
    auto& face = theme::AddImage(*_chrono, "dial", dial).Sized(80).At(ui::TOP, {0, -10});
    _timerText = theme::AddHeading(face, "seconds", "", 46).At(ui::CENTER);
    theme::AddWorldText(*_chrono, "caption", Tr("TXT_HALF_TIME"), 24).Sized(160, 32).At(ui::BOTTOM);
}

// The states run Counting, Ended, Wordless. Counting grows the dial from 0 to 1 in 0.2 seconds,
// Ended shrinks it back in 0.15, and Wordless loops for as long as the offer is open.
void HalfTimeBreak::Animate() {
    _animator = Object().Add<Animator>();
    _animator->Bind("chrono", [this](float scale) { _chrono->Object().SetLocalScale(scale); });
    _animator->AddState("Counting", {.seconds = 0.2f, .tracks = {{"chrono", {{0, 0}, {0.2f, 1}}}}});
    _animator->AddState("Ended", {.seconds = 0.15f, .tracks = {{"chrono", {{0, 1}, {0.15f, 0}}}}});
    // The single chrono key at 0 keeps the dial hidden through the loop, while the play sign
    // swells from 1 to 1.15 and back once a second.
    _animator->AddState("Wordless",
                        {.seconds = 1,
                         .loop = true,
                         .tracks = {{"chrono", {{0, 0}}}, {"playSign", {{0, 1}, {0.5f, 1.15f}, {1, 1}}}}});
    _animator->AddTransition({.from = "Counting", .to = "Ended", .parameter = "forceEnd"});
    // Needs both the flag that OnChronoEnds sets and the end of the Ended state, so the dial has
    // shrunk completely before the play sign starts to pulse.
    _animator->AddTransition(
        {.from = "Ended", .to = "Wordless", .parameter = "chronotrigger", .atEnd = true});
    ChronoEndBehaviour::Attach(*_animator, "Ended");
    // The track plays whether or not there is a play sign: AddContinueHint creates one only in its
    // wordless form, hence the check.
    _animator->Bind("playSign", [this](float scale) {
        if (_playSign) {
            _playSign->SetLocalScale(scale);
        }
    });
}

void HalfTimeBreak::OnEnable() {
    ServiceLocator::OnHalfTimeStateChange.Connect(this, &HalfTimeBreak::HalfTimeStateChanged);
}

void HalfTimeBreak::OnDisable() {
    ServiceLocator::OnHalfTimeStateChange.Disconnect(this);
    if (_page) {
        // The reference is emptied as the page is destroyed, so a later disable without a new
        // offer neither destroys anything nor closes the native view again.
        std::exchange(_page, nullptr)->Object().Destroy();
        SDKManager::CloseNative();
    }
}

void HalfTimeBreak::HalfTimeStateChanged(bool nohalftime) {
    if (nohalftime) {
        BaseUIManager::BaseInstance->HideHalfTime(true);
    }
}

void HalfTimeBreak::ShowTimeLeft(int seconds) {
    // Called again for each new number: the text jumps to 1.4 times its size and settles back to 1
    // within 0.3 seconds.
    SetVisible(true);
    _timerText->SetText(std::to_string(seconds));
    Tween::Scale(*_timerText, 1, 0.3f).From(1.4f).Eased(Ease::OutBack);
}

void HalfTimeBreak::OnChronoEnds() {
    _animator->SetBool("chronotrigger", true);
}

void HalfTimeBreak::ActivateBackgroundClick() {
    _animator->SetTrigger("forceEnd");
    // Set before Open, because the tap callbacks that Open wires up reach the page through this
    // member.
    _page = theme::AddGroup(*this, "page");
    _page->SetInteractable(false);
    // The lambda holds its own copy of the reference, so it does not depend on what _page refers
    // to by then.
    _page->After(DEAF_SECONDS, [page = _page] { page->SetInteractable(true); });
    SoundManager::PlaySound("Timer_Tick", TICKS);
    SDKManager::ShowNative();
    Open(*_page);
}

Sprite HalfTimeBreak::OfferPicture() {
    return ServiceLocator::GetPowerupIcon(Offered());
}

theme::Button& HalfTimeBreak::AddGetBigger(SceneObject& parent) {
    AnalyticsController::Instance()->RVButtonDisplayed(AnalyticsController::RV_Half_Time_Boost);
    // The revenge text is used only if the video offer is configured and there is a power-up to
    // name. Otherwise the general text about getting bigger stands in, which suits the Bigger that
    // Offered falls back on. The configuration is asked here as well because a layout may add this
    // button without asking it.
    const bool namesOffer =
        Configs().halfTimeConfig.RVToGetBigger && *PowerUpManager::AvailablePoweUp != PowerUpType::None;
    const std::string text = namesOffer ? PowerUpManager::CurrentRevengeText() : Tr("TXT_HALF_TIME_BIGGER");
    return AddVideoButton(parent, "getBigger", utf8::ToCapitals(text))
        .Wide(368)
        .OnTap(this, &HalfTimeBreak::Callback_Button_GetBigger);
}

ui::Button& HalfTimeBreak::AddBackgroundClick(SceneObject& page) {
    ui::Button& background = theme::AddTapArea(page, "continue");
    background.Clicked.Connect(this, &HalfTimeBreak::Callback_Button_EndHalfTime);
    return background;
}

SceneObject& HalfTimeBreak::AddContinueHint(SceneObject& parent) {
    ui::Rect& hint = theme::AddRect(parent, "hint").Sized(400, 56);
    const HalfTimeConfig& config = Configs().halfTimeConfig;
    if (config.RVToGetBigger || config.NoMessage) {
        // Readable from the first frame, then blinking.
        theme::AddWorldText(hint, "clickToContinue", Tr("TXT_HALF_TIME_TAP"), 26)
            .Fill()
            .Object()
            .Add<QuibTextFlash>(1.0f, false);
    } else {
        _playSign = theme::AddIcon(hint, "playSign", theme::Glyph(Figure::Play), 72).At(ui::CENTER).Object();
        // Invisible until the Wordless state begins to drive its scale; otherwise it would stand
        // there at full size while the dial is still shrinking.
        _playSign->SetLocalScale(0);
    }
    return hint;
}

void HalfTimeBreak::PopIn(SceneObject& widget, float delay) {
    Tween::Scale(widget, 1, 0.3f).From(0).Eased(Ease::OutBack).Delay(delay);
}

void HalfTimeBreak::Callback_Button_EndHalfTime() {
    Log::Info("EndHalfTime");
    // Comes first, so that neither this button nor the video button can be tapped again while the
    // break is closing.
    _page->SetInteractable(false);
    BaseUIManager::BaseInstance->WatchFSToHide();
    SDKManager::CloseNative();
}

void HalfTimeBreak::Callback_Button_GetBigger() {
    _page->SetInteractable(false);
    // Captures nothing, since both calls in it are static or go through the global UI manager. The
    // break is hidden whether or not the video was earned; only the power-up depends on it.
    const auto onAnswer = [](bool earned) {
        if (earned) {
            SetPowerUp();
        }
        BaseUIManager::BaseInstance->HideHalfTime(true);
    };
    // The placement that is reported follows the PowerUps feature, not the power-up that is
    // actually on offer.
    StartRoutine(_rvProcessor->HandleRvClick(this, onAnswer,
                                             FeatureManager::Config().PowerUps
                                                 ? AnalyticsController::RV_Half_Time_PowerUp
                                                 : AnalyticsController::RV_Half_Time_Boost));
    SDKManager::CloseNative();
}

void HalfTimeBreak::SetPowerUp() {
    // Read once at the top, so the level check and the tracked name speak of the same offer even
    // if granting changes what is available.
    const PowerUpType offer = *PowerUpManager::AvailablePoweUp;
    if (offer == PowerUpType::Speed || offer == PowerUpType::MoreTime) {
        // These two swallow nothing by themselves, and may still be locked, so they come with a level.
        Hole& player = *BaseGameManager::Instance->CurrentHole();
        player.SetLevel(player.Level() + 1);
    }
    PowerUpManager::Grant(Offered());
    PowerUpManager::CurrentPowerUp = offer;
    OptimizationCustomEventTrackerWrapper::TrackNewItem(std::string(POWER_UP_TYPES.NameOf(offer)),
                                                        "half_time", "powerup");
}

} // namespace game
