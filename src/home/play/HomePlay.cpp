/*
 * Builds the Play button with its best score and video buttons, and decides what a tap on them
 * leads to. Build picks one of two faces by home variant, then adds two alternative layouts of
 * video buttons, between which PlayPanelState chooses. OnStart adds what depends on configuration:
 * the delayed head start button, the language's font size and the power-up on offer. Play first
 * lets the special offers step in, while the video buttons start a bigger match once the video has
 * been watched. In the classic home, SetGameMode must come before UpdateBestScore.
 */
#include "home/play/HomePlay.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/App.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "home/play/PlayPanelState.h"
#include "home/play/StartBiggerButtonController.h"
#include "home/ports/PlayPorts.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/flow/hud/UIStartBiggerShadow.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

// Of the button's centre above the bottom edge. At 112 tall the button reaches from 4 to 116.
constexpr Vec2 PLAY_POSITION{0, 60};
/// With the star road's button above it, Play sits lower, with the best score as a line under its text.
constexpr float ROAD_FACE_DROP = 8;
constexpr float BEST_LINE = 22;
constexpr Vec2 ROAD_SLOT{400, 88};
// Play's top edge drops from 116 to 108 when the road is live, which leaves a gap of 8 below this
// slot.
constexpr float ROAD_SLOT_BOTTOM = 116;
constexpr float START_BIGGER_DELAY = 0.5f;
/// The classic button's texts are measured for a canvas 600 tall.
constexpr float CLASSIC_TEXT_SCALE = 1.6f;
constexpr float JAPANESE_FONT_SIZE = 23;

bool IsPlainMainScreen() {
    return Configs().rebornMainScreenConfig.Version == 1;
}

// The flag and the check for a mode in progress come first; the game count matters only once both
// allow an offer.
bool IsSpecialModeOfferDue() {
    if (!FeatureManager::Config().RVForSpecialMode || SpecialModeOfferPort::Get().IsSpecialModeInProgress()) {
        return false;
    }
    const RvForSpecialModeConfig& config = Configs().rvForSpecialModeConfig;
    return OptimizationHelper::IsOfferGame(ServiceLocator::GetGameCount(), config.FirstLevel,
                                           config.AppearLevelInterval);
}

// Handed to the offers to run later, when the home may already be gone, hence the check.
void PlayAfterOffer() {
    if (HomeManager::Instance) {
        HomeManager::Instance->PlayPaid();
    }
}

} // namespace

void HomePlay::Build() {
    Sized(400, 224);
    _rvButton = Object().Add<RvButtonDecorator>();
    _playButton = theme::AddButton(*this, "play", _classic ? "" : Tr("TXT_PLAY")).Sized(312, 112);
    _playButton->OnTap(this, &HomePlay::CALLBACK_BUTTON_Play).At(ui::BOTTOM, PLAY_POSITION);
    // A centred pivot lets the beat swell evenly to all sides. The position is set again because
    // it now refers to the centre.
    _playButton->GetRect().SetPivot(ui::CENTER);
    _playButton->GetRect().SetAnchoredPosition(PLAY_POSITION);
    _classic ? BuildClassicFace() : BuildSecondFace();
    // Comes after the button is made, since PlayPanelState is given a reference to it.
    BuildLayouts();
    // It starts to beat when it starts to answer.
    Tween::Scale(*_playButton, 1.05f, 0.7f)
        .Delay(HomeManager::GUARD_SECONDS)
        .Eased(Ease::InOutSine)
        .Loops(FOREVER, Loop::Yoyo);
}

void HomePlay::BuildClassicFace() {
    // The same chunky green button as everywhere else, whatever the mode: red would read as "close".
    ui::Rect& texts = theme::AddRect(_playButton->Face(), "texts").Sized(176, 48).At(0, 3);
    // Scales the whole group, so the sizes below are before scaling: a font size of 30 appears as
    // 48, and a width of 176 as about 282, within the button's 312.
    texts.Object().SetLocalScale(CLASSIC_TEXT_SCALE);
    _playText = theme::AddWorldText(texts, "playText", Tr("TXT_PLAY"), 30).Wide(176);
    _bestScoreText = theme::AddWorldText(texts, "best", "", 14).Wide(176).At(0, -18);
}

// Leaves _playText null, as the button's own label carries the word here. The best score goes into
// a pill above Play, or onto Play when the star road is live.
void HomePlay::BuildSecondFace() {
    _playButton->Font(54).WithIcon(theme::Glyph(Figure::Play), 52);
    if (OptimizationHelper::IsStarRoadEnabled()) {
        BuildRoadFace();
        return;
    }
    ui::Stack& pill =
        theme::AddRow(*this, "score", 8).Padded({16, 0, 22, 0}).Tall(44).At(ui::BOTTOM, {0, 132});
    pill.Object().Add<ui::Image>(Sprite::Circle(theme::GLASS));
    theme::AddIcon(pill, "cup", theme::Emoji("🏆"), 30);
    _bestScoreText = theme::AddWorldText(pill, "best", "", 24);
}

/// The star road's button takes the best score's place over Play, and the best score goes onto Play itself.
void HomePlay::BuildRoadFace() {
    _playButton->GetRect().SetAnchoredPosition(PLAY_POSITION - Vec2(0, ROAD_FACE_DROP));
    // Moves the label's parent up by 11, half the height of the score line, to make room for that
    // line below.
    _playButton->TextLabel().Object().Parent()->Get<ui::Rect>()->At(0, BEST_LINE / 2);
    ui::Stack& best = theme::AddRow(_playButton->Face(), "score", 6).At(ui::BOTTOM, {0, 14});
    theme::AddIcon(best, "cup", theme::Emoji("🏆"), 20);
    _bestScoreText = theme::AddWorldText(best, "best", "", 18);
    _roadSlot =
        theme::AddRect(*this, "road").Sized(ROAD_SLOT.x, ROAD_SLOT.y).At(ui::BOTTOM, {0, ROAD_SLOT_BOTTOM});
}

// Both layouts are built whatever the configuration says. The two buttons of the plain one share
// the same place, and ShowStartBigger reveals one of them.
void HomePlay::BuildLayouts() {
    SceneObject& plain = theme::AddRect(*this, "plain");
    _startBiggerButton = AddVideoButton(plain, "start_bigger");
    _powerUpsStartBtn = AddVideoButton(plain, "start_power_up");
    const Shape shade{.radius = FULLY_ROUND, .color = theme::GLASS.WithAlpha(0.22f), .softness = 16};
    theme::AddIcon(_powerUpsStartBtn->Face(), "shadow", shade, 64)
        .At(ui::TOP_RIGHT, {28, 14})
        .Object()
        .Add<UIStartBiggerShadow>();
    _powerUpIcon = theme::AddIcon(_powerUpsStartBtn->Face(), "powerUp", {}, 52).At(ui::TOP_RIGHT, {22, 10});

    SceneObject& reworked = theme::AddRect(*this, "reworked");
    theme::Button& button = AddVideoButton(reworked, "start_bigger");
    auto& controller = button.Object().Add<StartBiggerButtonController>(button.Icon());
    Object().Add<PlayPanelState>(plain, reworked, *_playButton, controller);
}

// The button starts hidden, and something else has to reveal it: ShowStartBigger in the plain
// layout, the controller in the reworked one.
theme::Button& HomePlay::AddVideoButton(SceneObject& layout, std::string name) {
    auto& button = theme::AddButton(layout, std::move(name), Tr("TXT_START_BIGGER"), theme::GOLD);
    button.Sized(288, 60).At(ui::BOTTOM, {0, -72}).Font(23).WithVideo().Hidden();
    // Turns off the icon's own picture but keeps its object, which carries the price element.
    button.Icon().SetEnabled(false);
    button.Icon().Object().AddChild<RvIndicationElement>("price");
    return button.OnTap(this, &HomePlay::CALLBACK_BUTTON_PlayBigger);
}

void HomePlay::OnStart() {
    // The plain head start button gives way when power-ups at the start are configured or when the
    // main screen is another version.
    if (StartBiggerEnabledByConfig() && !Configs().startPowerupConfig.IsEnabled && IsPlainMainScreen()) {
        After(START_BIGGER_DELAY, [this] { ShowStartBigger(); });
    }
    // The null check also covers the second home, which has no such text.
    if (_playText && LocalizationManager::GetLanguage() == "Japanese") {
        _playText->SetFontSize(JAPANESE_FONT_SIZE);
    }
    OfferPowerUp();
}

void HomePlay::OfferPowerUp() {
    // Drops a power-up chosen earlier, so that this home starts with none active.
    PowerUpManager::CurrentPowerUp = PowerUpType::None;
    if (FeatureManager::Config().PowerUps && IsPlainMainScreen()) {
        PowerUpManager::Initialize();
        _powerUpsStartBtn->SetText(PowerUpManager::AvailableText());
    }
    _powerUpIcon->SetSprite(ServiceLocator::GetPowerupIcon(*PowerUpManager::AvailablePoweUp));
}

bool HomePlay::StartBiggerEnabledByConfig() {
    return App::Instance->AbTests.StartBigger || Configs().startBiggerGameOver.StartBigger;
}

// With power-ups on, their button stands in for the plain one. The display is reported here, when
// the button really appears, and not when it is built.
void HomePlay::ShowStartBigger() {
    if (StartBiggerEnabledByConfig()) {
        (FeatureManager::Config().PowerUps ? _powerUpsStartBtn : _startBiggerButton)->SetVisible(true);
        KavrinServiceLocator::Analytics->RVButtonDisplayed(AnalyticsController::RV_Play_Bigger);
    }
}

// Keeps the address of the mode, which must outlive its use here. With a best score the word Play
// moves up by 4.5 to leave room below it; without one it stays level and the score is hidden.
void HomePlay::SetGameMode(const GameModeParameters& mode) {
    _mode = &mode;
    if (!_classic) {
        return;
    }
    _playText->At(2, mode.hasBestScore ? 4.5f : 0);
    _bestScoreText->SetVisible(mode.hasBestScore);
}

void HomePlay::UpdateBestScore() {
    const GameModeParameters& mode =
        _classic ? *_mode : GameModeManager::Instance->GetModeWithId(GameModeManager::TIMER);
    // Rounded to hundredths: 12.346 becomes 12.35.
    const float score = std::round(PlayerData::Instance().GetBestScore(mode.id) * 100) / 100;
    _bestScoreText->SetText(
        LocalizationManager::Fill(mode.scoreFormat, {Tr("TXT_GAME_BEST"), fmt::to_string(score)}));
}

// Does nothing in the second home, where the star road may have lowered the button on purpose.
void HomePlay::CenterPlayButton() {
    if (_classic) {
        _playButton->GetRect().SetAnchoredPosition(PLAY_POSITION);
    }
}

void HomePlay::CALLBACK_BUTTON_Play() {
    // The offers are asked in turn, and the first to show itself ends the search, so one tap opens
    // at most one. The match starts directly when none does.
    const bool offered = (IsSpecialModeOfferDue() && SpecialModeOfferPort::Get().TryShow(PlayAfterOffer)) ||
                         SpecialMapOfferV2Port::Get().TryShowPanelOnPlayClicked() ||
                         SpecialMapOfferPort::Get().TryShow(PlayAfterOffer);
    if (!offered) {
        HomeManager::Instance->Play();
    }
}

void HomePlay::CALLBACK_BUTTON_PlayBigger() {
    // Captures nothing, so it does not depend on this widget still existing when the video ends. A
    // video that was not watched to the end starts no match.
    const auto onComplete = [](bool watched) {
        if (watched) {
            HomeManager::Instance->PlayBigger();
        }
    };
    // The waiting match has been paid for once already.
    if (!HomeManager::Instance->IsCommitted()) {
        StartRoutine(_rvButton->HandleRvClick(this, onComplete, AnalyticsController::RV_Play_Bigger));
        OptimizationCustomEventTrackerWrapper::TrackNewItem("Bigger", "start_bigger", "powerup");
    }
}

} // namespace game
