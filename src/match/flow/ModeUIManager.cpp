/*
 * Builds the screens of a match and passes the match's news on to their widgets. Build lays out
 * the HUD, the screens and the cover; only then can a mode add a clock, prize reel, mission
 * progress, kill counter or ranking, since these hang from what Build made. News for a part that
 * was not added is dropped or left to MatchView. The HUD is hidden during loading, shown by
 * OnGameStart and hidden again at the end, while widgets given to ShowDuringPlay wait for
 * ShowPlayWidgets.
 */
#include "match/flow/ModeUIManager.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/screen/ScreenFitters.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/flow/breaks/ExtraTimeUI.h"
#include "match/flow/breaks/HalfTimeSpinScreen.h"
#include "match/flow/breaks/HalfTimeUI.h"
#include "match/flow/hud/ChestIndicator.h"
#include "match/flow/hud/EmphasizeKillsController.h"
#include "match/flow/hud/HudEvents.h"
#include "match/flow/hud/UIBlackScreen.h"
#include "match/flow/hud/UICountdown.h"
#include "match/flow/hud/UICounter.h"
#include "match/flow/hud/UIFloatingText.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "match/flow/hud/UILoading.h"
#include "match/flow/hud/UIRealTimeRanking.h"
#include "match/flow/hud/UIRemainingTime.h"
#include "match/flow/hud/UISkinNotification.h"
#include "match/flow/hud/UITimer.h"
#include "match/flow/hud/UITutorial.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"
#include "match/flow/multiplayer/ImprovedUiLoadingView.h"
#include "match/flow/multiplayer/ImprovedUiRealtimeRankingView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float MARGIN = 16;
/// From here down, each second has its alert.
constexpr int FINAL_SECONDS = 5;
/// Clear of the numbers above the hole and the kill banner under it.
constexpr Vec2 ALERT_PLACE{0, -330};

} // namespace

ModeUIManager* ModeUIManager::Running() {
    // Gives null when the running match has another kind of UI manager, or none, so callers have
    // to check. MatchView::Current, by contrast, casts without a check.
    return dynamic_cast<ModeUIManager*>(BaseInstance.Get());
}

void ModeUIManager::Build() {
    auto& canvas = theme::AddCanvas(Object(), "hudCanvas");
    canvas.Object().Add<TabletMatchFitter>();
    // The joystick sits beside the HUD root, not under it. Hiding the HUD therefore leaves it
    // active, and OnGameEnd has to switch off both.
    Joystick = theme::AddJoystick(canvas, "joystick").Object();
    gameHudRoot = theme::AddRect(canvas, "hud").Object();
    _indicators = gameHudRoot->AddChild<UIIndicatorManager>("indicators").Fill();
    _floatingText = gameHudRoot->AddChild<UIFloatingText>("floatingText");
    _indicators->SetFloatingText(*_floatingText);
    _counters = theme::AddColumn(*gameHudRoot, "counters", 4)
                    .Aligned(ui::TOP_LEFT)
                    .At(ui::TOP_LEFT, {MARGIN, -MARGIN})
                    .Object();
    _indicators->KeepClear(*_counters->Get<ui::Rect>());
    _tutorial = gameHudRoot->AddChild<UITutorial>("tutorial").Fill();
    _countdown = gameHudRoot->AddChild<UICountdown>("countdown").Fill();
    _indicators->KeepClear(_countdown->Stage());

    _screens = theme::AddCanvas(Object(), "screens", theme::SCREEN_ORDER).Object();
    _banners = Object().AddChild<UISkinNotification>("banners");
    _indicators->KeepClear(_banners->Banner());
    _cover = theme::AddCanvas(Object(), "cover", theme::COVER_ORDER).Object();
    // Lies on the cover canvas, outside the HUD root, so it can show while OnGameInit keeps the
    // HUD inactive.
    _loading = _cover->AddChild<UILoading>("loading").Fill().Hidden();
    _blackScreen = _cover->AddChild<UIBlackScreen>("blackScreen").Fill();
}

void ModeUIManager::OnCreate() {
    MatchView::OnCreate();
    // All four parts are dereferenced here, so Build must have run by now.
    HudEvents::Built.Fire(
        {.counters = *_counters, .hud = *gameHudRoot, .indicators = *_indicators, .countdown = *_countdown});
}

void ModeUIManager::AddClock() {
    // _timer stands for the whole clock: the other methods test only this pointer before they use
    // the two alerts as well. Whoever adds one of the three must add them all.
    _timer = _counters->AddChild<UITimer>("timer").At(ui::LEFT);
    ShowDuringPlay(*_timer);
    _remainingTimeAlert = gameHudRoot->AddChild<UIRemainingTime>("timeAlert").At(ui::CENTER, ALERT_PLACE);
    _finalRemainingTimeAlert =
        gameHudRoot->AddChild<UITimer>("finalAlert", UITimer::Look::FinalAlert).At(ui::CENTER, ALERT_PLACE);
    // Has to follow the creation of both alerts, because HideAlerts uses them as soon as _timer is
    // set.
    HideAlerts();
    _halfTime = _screens->AddChild<HalfTimeUI>("halfTime");
    HalfTime = _halfTime->Hidden().Object();
    _indicators->KeepClear(_halfTime->Chrono());
    _extraTime = _screens->AddChild<ExtraTimeUI>("extraTime");
}

void ModeUIManager::AddPrizeReel() {
    _prizeReel = _screens->AddChild<HalfTimeSpinScreen>("halfTimeSpin");
    HalfTimeSpin = _prizeReel->Hidden().Object();
    _indicators->KeepClear(_prizeReel->Chrono());
}

void ModeUIManager::AddMissionProgress() {
    // Not handed to ShowDuringPlay, since ShowPlayWidgets shows it only under a condition and with
    // a slide of its own.
    _missionProgress = theme::AddRect(*_counters, "missionProgress").Sized(176, 104).At(ui::LEFT).Hidden();
}

void ModeUIManager::AddKillCounter() {
    auto& slot = theme::AddRow(*_counters, "kills").At(ui::LEFT, {6, 0});
    ShowDuringPlay(slot);
    _killCounter = slot.Object().AddChild<UICounter>("plain", theme::Emoji("⚔️"), "TXT_GAME_KILLS");
    auto& emphasized =
        slot.Object().AddChild<UICounter>("emphasized", theme::Emoji("💀"), "TXT_GAME_KILLS_SHORT").Wide(104);
    // The banner's controller gets both counters, whereas SetKillCount writes only to the plain
    // one.
    auto& banner = gameHudRoot->AddChild<EmphasizeKillsController>("killBanner", emphasized, *_killCounter);
    // The lookup is by name and unchecked: the controller must have a child called "banner" as
    // soon as it has been added.
    _indicators->KeepClear(*banner.Object().FindChild("banner")->Get<ui::Rect>());
}

void ModeUIManager::AddRanking(UIRealTimeRanking& ranking, bool useHoleLevel) {
    constexpr Vec2 PLACE{0, -MARGIN - 4};
    SceneObject& slot = theme::AddRect(*gameHudRoot, "rankings");
    ShowDuringPlay(slot);
    // The ranking was made by the caller. Keeping its local pose lets it take its place relative
    // to the slot instead of holding its old place on the screen.
    ranking.Object().SetParent(&slot, Keep::LocalPose);
    _ranking = ranking.At(ui::TOP_RIGHT, PLACE);
    _rankingImproved = slot.AddChild<ImprovedUiRealtimeRankingTimer>("rankingImproved", useHoleLevel)
                           .At(ui::TOP_RIGHT, PLACE);
    // Both lists are registered because UpdateRanking may show either. The reference wrappers let
    // the loop reach the widgets' own rects, as a braced list of plain rects would hold copies.
    for (ui::Rect& shown : {std::ref(_ranking->GetRect()), std::ref(_rankingImproved->GetRect())}) {
        _indicators->KeepClear(shown);
        _banners->ShowBelow(shown);
    }
}

void ModeUIManager::ShowDuringPlay(SceneObject& widget) {
    // Hidden at once and recorded, so that ShowPlayWidgets can activate it and fade it in.
    widget.SetActive(false);
    _playWidgets.emplace_back(widget);
}

UILoading& ModeUIManager::LoadingComponent() const {
    return *_loading;
}

UIIndicatorManager& ModeUIManager::IndicatorsComponent() const {
    return *_indicators;
}

void ModeUIManager::OnGameInit(const std::string& tip, int totalPlayerCount) {
    const GameModeParameters& mode = GameModeManager::Instance->CurrentMode();
    if (ShowsMatchmaking() && ImprovedFakeMultiplayerController::IsEnabled()) {
        // Replaces the panel from Build, which simply stays hidden. It has to happen before
        // LoadingComponent is asked below, or the texts would go to the wrong panel.
        _loading = _cover->AddChild<ImprovedUiLoadingView>("matchmaking").Fill();
    }
    UILoading& loading = LoadingComponent();
    loading.SetTips(tip);
    loading.SetLoadingImage(MapManager::Instance->CurrentMap().loadingSprite);
    loading.SetModeDescription(mode.loadingTitle, mode.loadingDescription);
    loading.SetTotalPlayerCount(totalPlayerCount);
    loading.Show();
    gameHudRoot->SetActive(false);
}

void ModeUIManager::SetLoadingProgress(float share) {
    LoadingComponent().UpdateLoading(share);
}

bool ModeUIManager::IsLoadingBusy() const {
    return LoadingComponent().IsBusy();
}

void ModeUIManager::OnGameStart() {
    gameHudRoot->SetActive(true);
    LoadingComponent().Hide();
    // The tutorial lies inside the HUD, which must already be active for it to be seen.
    if (ShowsTutorial()) {
        _tutorial->Show();
    }
}

void ModeUIManager::ShowCountdown(int count) {
    // Called for 3, 2, 1 and 0, but the panel is opened only on the first call; after that just
    // the number changes.
    if (!_countdown->IsShowing()) {
        _countdown->Show();
    }
    _countdown->SetCountdown(count);
}

void ModeUIManager::HideCountdown() {
    _countdown->Hide();
}

void ModeUIManager::ShowPlayWidgets() {
    for (const auto& widget : _playWidgets) {
        widget->SetActive(true);
        ui::TweenAlpha(widget->GetOrAdd<ui::CanvasGroup>(), 1, 0.3f).From(0);
    }
    if (_missionProgress && OptimizationHelper::IsMissions2Enabled()) {
        _missionProgress->SetVisible(true);
        MapMissionsPort::Get().ShowMissionProgress(*_missionProgress);
        // Slides in from 100 units to the left; the OutBack easing overshoots a little before it
        // settles.
        ui::TweenAnchoredX(*_missionProgress, 0, 0.5f).From(-100).Eased(Ease::OutBack);
    }
}

void ModeUIManager::AddIndicator(Hole& /*player*/, Hole& rival) {
    _indicators->AddIndicator(rival);
}

void ModeUIManager::AddIndicatorForMission() {
    _indicators->AddIndicatorForMission();
}

void ModeUIManager::EnableIndicators() {
    _indicators->SetEnabled(true);
}

void ModeUIManager::AddChestIndicator(SceneObject& chest) {
    _chestIcons.emplace_back(chest.Add<ChestIndicator>().Init(*_indicators));
}

void ModeUIManager::CleanChestIndicator(SceneObject& chest) {
    // A chest that never got an indicator is passed over.
    if (auto* indicator = chest.Get<ChestIndicator>()) {
        indicator->Clean();
    }
}

void ModeUIManager::CleanChestIndicators() {
    // The member is emptied before the loop starts, so a second call finds nothing left to
    // destroy.
    for (const auto& icon : std::exchange(_chestIcons, {})) {
        icon->Destroy();
    }
}

void ModeUIManager::SetTime(int seconds) {
    if (_timer) {
        _timer->SetTime(seconds);
    }
}

void ModeUIManager::AddTime(int from, int to) {
    if (_timer) {
        _timer->AddTime(from, to);
        // Added time takes the clock out of its final seconds. The next AlertRemainingTime at 5 or
        // below brings the alert back.
        _finalRemainingTimeAlert->SetVisible(false);
    }
}

void ModeUIManager::AlertRemainingTime(int second) {
    if (!_timer) {
        return;
    }
    // At 10 the passing alert speaks; at 5 the final one appears and then changes its number with
    // each call.
    if (second > FINAL_SECONDS) {
        _remainingTimeAlert->ShowRemainingTime(second);
    } else {
        _finalRemainingTimeAlert->SetVisible(true);
        _finalRemainingTimeAlert->SetTime(second);
    }
}

void ModeUIManager::HideAlerts() {
    if (_timer) {
        _remainingTimeAlert->SetVisible(false);
        _finalRemainingTimeAlert->SetVisible(false);
    }
}

void ModeUIManager::ShowHalfTime(int timeLeft) {
    if (!_halfTime) {
        // Without a clock there is no break to show; the base class ends it at once when the time
        // reaches 0.
        return MatchView::ShowHalfTime(timeLeft);
    }
    const bool spins = _prizeReel && _prizeReel->IsChosen();
    HalfTimeBreak& screen = spins ? static_cast<HalfTimeBreak&>(*_prizeReel) : *_halfTime;
    screen.ShowTimeLeft(timeLeft);
    // Earlier calls only show the time left. At 0 the break is open, so steering stops and the
    // background starts to take clicks.
    if (timeLeft == 0) {
        Joystick->SetActive(false);
        screen.ActivateBackgroundClick();
    }
}

void ModeUIManager::OpenExtraTime(ExtraTimeAnswer answer, int count) {
    if (!_extraTime) {
        // Without its own screen the question goes to the base class. The answer is moved into one
        // of the two calls, so it must not be used afterwards.
        return MatchView::OpenExtraTime(std::move(answer), count);
    }
    _extraTime->Show(std::move(answer), count);
}

void ModeUIManager::SetKillCount(int kills) {
    if (_killCounter) {
        _killCounter->SetCount(kills);
    }
}

void ModeUIManager::UpdateRanking(const BaseGameManager::Holes& holes) {
    if (!_ranking) {
        return;
    }
    // Asked at each refresh, so one list is visible at a time and only that one is updated; the
    // hidden one keeps its old contents.
    const bool isImproved = ImprovedFakeMultiplayerController::IsEnabled();
    _ranking->SetVisible(!isImproved);
    _rankingImproved->SetVisible(isImproved);
    isImproved ? _rankingImproved->UpdateRanking(holes) : _ranking->UpdateRanking(holes);
}

void ModeUIManager::ShowText(const std::string& text) {
    _floatingText->ShowText(text);
}

void ModeUIManager::ShowCurrency(int amount, CurrencyType type) {
    _floatingText->ShowCurrency(std::to_string(amount), type);
}

void ModeUIManager::ShowLevelUp(Color color, bool isMaxLevel) {
    _floatingText->ShowLevelUp(color, isMaxLevel);
}

void ModeUIManager::ShowKill(Color victimColor, int kills, int streak, int points) {
    _floatingText->ShowKill(victimColor, kills, streak, points);
}

void ModeUIManager::OnGameEnd(bool eaten, int position) {
    // The HUD and the joystick go first, so that neither is left active when the game-over screen
    // opens.
    gameHudRoot->SetActive(false);
    Joystick->SetActive(false);
    ShowGameOver(eaten, position);
}

void ModeUIManager::ShowBlackScreen(Action then) {
    _blackScreen->Show(std::move(then));
}

} // namespace game
