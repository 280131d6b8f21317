#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Promise.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Label.h"
#include "liveops/seasonal_event/SeasonalEventModel.h"

#include <vector>

namespace game {

class CoinAnimScript;
class HudCurrencyView;
class PrizeBubbleLayoutView;
class SeasonalEventFillbarView;
class SeasonalEventPrizeBubbleView;
class SeasonalEventPrizeView;
class SkinUnlockView;
class TimerView;

namespace theme {
class Button;
}

/// The event's full-screen window at home: the time left, the player's coins, gems and candy canes still to
/// apply, the upright bar of candy canes beside the five milestones' bubbles, and Play. Opening it flies the
/// pending candy canes into the bar; the controller then has it celebrate each milestone crossed. Once the
/// event is over a closing text takes the place of Play and the timer.
class SeasonalEventPanelView : public engine::ui::Placeable<SeasonalEventPanelView> {
public:
    /// The closing texts: every milestone reached, or the week over first.
    static constexpr std::string_view OVER_TEXT = "圣诞活动结束了!";
    static constexpr std::string_view COMPLETE_TEXT = "圣诞活动完成了!";

    engine::Signal<> Hidden;
    engine::Signal<> Play;
    engine::Signal<> ApplyProgressFinish;

    /// `instantly` changes nothing: it always opens the same way.
    void Show(SeasonalEventModel model, bool instantly);
    /// Acts only on a panel that shows.
    void Hide(bool instantly);
    void ShowFinished(const std::string& text);
    void HideFinished();
    void ApplyProgress(SeasonalEventModel model);
    /// Resolved once the last prize has been shown paid.
    engine::Promise PlayRewardMilestoneAnimation(const MilestoneModel& milestone);
    void SetInactivityBlocked(bool isBlocked);

    void OnCloseClicked() { Hide(false); }
    void OnPlayClicked() { Play.Fire(); }

    bool IsShown() const;
    /// The snapshot as the flights have left it.
    const SeasonalEventModel& Model() const { return _model; }
    const std::vector<engine::Ref<SeasonalEventPrizeBubbleView>>& PrizeBubbles() const {
        return _prizeBubbles;
    }
    SeasonalEventFillbarView& Fillbar() const { return *_fillbarView; }
    HudCurrencyView& CollectiblesCounter() const { return *_collectiblesView; }
    bool IsBlocked() const;
    bool IsFinishedShown() const;

private:
    void Build() override;
    void BuildTop(engine::SceneObject& content);
    void BuildCard(engine::SceneObject& content);
    void BuildFoot(engine::SceneObject& card);
    void Initialize();
    void OnDestroy() override;
    void OnLateUpdate() override;
    void FillBubbles();
    engine::Routine RunApplyProgress(int amount);
    void LaunchCollectible();
    engine::Promise AnimatePrize(SeasonalEventPrizeView& prize);
    engine::Promise AnimateCurrency(SeasonalEventPrizeView& prize, bool coins, int amount);
    void SetBlocked(bool blocked);

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<theme::Button> _closeButton;
    engine::Ref<theme::Button> _playButton;
    engine::Ref<SeasonalEventFillbarView> _fillbarView;
    engine::Ref<TimerView> _timerView;
    engine::Ref<HudCurrencyView> _gemsView;
    engine::Ref<HudCurrencyView> _coinsView;
    engine::Ref<HudCurrencyView> _collectiblesView;
    engine::Ref<PrizeBubbleLayoutView> _prizeBubblesContainer;
    engine::Ref<engine::ui::Rect> _collectibleMovePosition;
    engine::Ref<CoinAnimScript> _coinAnim;
    engine::Ref<CoinAnimScript> _gemAnim;
    engine::Ref<SkinUnlockView> _skinUnlockView;
    engine::Ref<engine::ui::Label> _finishedText;
    engine::Ref<engine::ui::Rect> _playButtonAndTimer;
    engine::Ref<engine::ui::Rect> _blocker;
    std::vector<engine::Ref<SeasonalEventPrizeBubbleView>> _prizeBubbles;
    SeasonalEventModel _model;
    engine::RoutineHandle _applying;
    engine::RoutineHandle _barStart;
    bool _isInitialized = false;
    bool _inactivityBlocked = false;
};

/// The Christmas event's panel.
class SeasonalEventChristmasPanelView final : public SeasonalEventPanelView {};

} // namespace game
