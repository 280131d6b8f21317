#pragma once

#include "match/flow/MatchView.h"

#include <vector>

namespace engine::ui {
class Rect;
}

namespace game {

class ExtraTimeUI;
class HalfTimeSpinScreen;
class HalfTimeUI;
class ImprovedUiRealtimeRankingView;
class UIBlackScreen;
class UICountdown;
class UICounter;
class UIFloatingText;
class UIIndicatorManager;
class UILoading;
class UIRealTimeRanking;
class UIRemainingTime;
class UISkinNotification;
class UITimer;
class UITutorial;

/// The canvases of a match, the joystick and the HUD. Every mode has the loading panel, the countdown, the
/// tutorial, the markers, the floating texts and the banners; a mode's Build adds the rest of what it shows.
/// Whatever is said to a widget that the mode lacks is ignored.
class ModeUIManager : public MatchView {
public:
    /// None outside a match.
    static ModeUIManager* Running();

    virtual UILoading& LoadingComponent() const;
    UIIndicatorManager& IndicatorsComponent() const;

    void OnGameInit(const std::string& tip, int totalPlayerCount) override;
    void SetLoadingProgress(float share) override;
    bool IsLoadingBusy() const override;
    void OnGameStart() override;
    void ShowCountdown(int count) override;
    void HideCountdown() override;
    void ShowPlayWidgets() override;

    void AddIndicator(Hole& player, Hole& rival) override;
    void AddIndicatorForMission() override;
    void EnableIndicators() override;
    void AddChestIndicator(engine::SceneObject& chest) override;
    void CleanChestIndicator(engine::SceneObject& chest) override;
    void CleanChestIndicators() override;

    void SetTime(int seconds) override;
    void AddTime(int from, int to) override;
    void AlertRemainingTime(int second) override;
    void HideAlerts() override;
    void ShowHalfTime(int timeLeft) override;

    void SetKillCount(int kills) override;
    void UpdateRanking(const BaseGameManager::Holes& holes) override;
    void ShowText(const std::string& text) override;
    void ShowCurrency(int amount, CurrencyType type) override;
    void ShowLevelUp(engine::Color color, bool isMaxLevel) override;
    void ShowKill(engine::Color victimColor, int kills, int streak, int points) override;

    /// Clears the HUD away, then opens the game-over screen.
    void OnGameEnd(bool eaten, int position) override;

protected:
    void Build() override;
    /// Lets the features above the match add to the HUD that the mode has built.
    void OnCreate() override;
    void ShowBlackScreen(Action then) override;
    void OpenExtraTime(ExtraTimeAnswer answer, int count) override;
    virtual bool ShowsTutorial() const { return true; }
    /// Whether, among made-up online rivals, the loading panel pretends to look for them.
    virtual bool ShowsMatchmaking() const { return false; }
    /// Without a screen of its own, a mode goes home by itself.
    virtual void ShowGameOver(bool eaten, int position) { MatchView::OnGameEnd(eaten, position); }

    // These three stack up at the top left, in the order of the calls.
    /// With its alerts, its half-time break and its offer of extra time.
    void AddClock();
    /// With the banner that celebrates kills.
    void AddKillCounter();
    void AddMissionProgress();
    /// Puts it at the top right. Among made-up online rivals, one with flags takes its place.
    void AddRanking(UIRealTimeRanking& ranking, bool useHoleLevel = false);
    /// For a mode with a clock: some of its breaks have a prize.
    void AddPrizeReel();
    /// Keeps the widget hidden until ShowPlayWidgets.
    void ShowDuringPlay(engine::SceneObject& widget);

    /// The column at the HUD's top left.
    engine::SceneObject& Counters() const { return *_counters; }
    /// A canvas in front of the HUD, for the breaks and the end screens.
    engine::SceneObject& Screens() const { return *_screens; }
    /// A canvas in front of everything, for loading panels.
    engine::SceneObject& Cover() const { return *_cover; }

private:
    engine::Ref<engine::SceneObject> _counters;
    engine::Ref<engine::SceneObject> _screens;
    engine::Ref<engine::SceneObject> _cover;
    std::vector<engine::Ref<engine::SceneObject>> _playWidgets;
    std::vector<engine::Ref<engine::SceneObject>> _chestIcons;

    engine::Ref<UILoading> _loading;
    engine::Ref<UIBlackScreen> _blackScreen;
    engine::Ref<UITutorial> _tutorial;
    engine::Ref<UICountdown> _countdown;
    engine::Ref<UIIndicatorManager> _indicators;
    engine::Ref<UIFloatingText> _floatingText;
    engine::Ref<UISkinNotification> _banners;
    engine::Ref<UITimer> _timer;
    engine::Ref<UIRemainingTime> _remainingTimeAlert;
    engine::Ref<UITimer> _finalRemainingTimeAlert;
    engine::Ref<engine::ui::Rect> _missionProgress;
    engine::Ref<UICounter> _killCounter;
    engine::Ref<UIRealTimeRanking> _ranking;
    engine::Ref<ImprovedUiRealtimeRankingView> _rankingImproved;
    engine::Ref<HalfTimeUI> _halfTime;
    engine::Ref<HalfTimeSpinScreen> _prizeReel;
    engine::Ref<ExtraTimeUI> _extraTime;
};

} // namespace game
