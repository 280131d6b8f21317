#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "home/daily_rewards/DailyRewards.h"

#include <functional>
#include <optional>

namespace game {

class DayIcon;
class HomeManager;
class RewardPanel;
class SkippedDayPanel;

namespace theme {
class Popup;
}

/// The calendar of daily prizes over the home: it opens by itself when a prize is due, and from its home
/// button at any time. A visit flows from the missed-day offer (and the filled day's prize) to today's
/// prize, then to the calendar, then to its close. Each step after a claim waits until the home is in front
/// with no tutorial over it, so that no other screen takes the calendar's place. Both versions of the
/// calendar are this panel; `Version` says which rules and texts it follows. Both hold the game state
/// `DailyReward` while a window of theirs shows, so that the home's other arrivals and tutorials wait for it.
class DailyRewardsPanel final : public engine::Component {
public:
    using Version = DailyRewards::Version;

    /// The days still to pay on today's opening, e.g. "4 5d" ('d' once doubled), so that a restart during a
    /// claim neither loses nor repeats a prize.
    static constexpr const char* UNCLAIMED_KEY = "DailyRewards.Unclaimed";

    static inline engine::Ref<DailyRewardsPanel> Instance;

    DailyRewardsPanel(Version version, HomeManager& home);

    /// This version runs: switched on, and not stood aside for the other or for the daily missions.
    static bool IsLive(Version version);
    /// The home waits for the calendar that is about to open by itself.
    bool OpensByItself() const;
    bool IsShowing() const { return _isShowing; }

    void Initialize();
    void FillMissingDay();
    void ResetStreak();
    void ShowDaysPanel();
    void ActivateDaysPanel();
    void UpdateUI();
    void ClosePanel();

    /// Pays a prize the claim window hands over, and takes it off the day's list.
    void Pay(Reward& reward);
    void RememberDoubled(const Reward& reward);

private:
    void Build() override;
    void OnStart() override;
    void OnUpdate() override;
    void BuildDays(engine::SceneObject& card);
    void InitializeDailyRewardsUI(std::vector<engine::Ref<DayIcon>>& cells,
                                  const std::vector<Reward>& rewards);
    /// The home is in front, with nothing over it, and the footer is still.
    bool CanStepOn() const;
    void ShowReward(Reward& reward);
    void ShiftWeeks();
    void PayXp(int amount);
    void PaySkin(const Reward& reward);

    std::vector<std::string> Unclaimed() const;
    void SetUnclaimed(const std::vector<std::string>& days);
    Reward* FindDay(int day);

    Version _version;
    HomeManager& _home;
    DailyRewards _dailyRewards;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<theme::Popup> _daysPanel;
    engine::Ref<engine::ui::Rect> _daysContainer;
    engine::Ref<engine::ui::Rect> _lastWeek;
    std::vector<engine::Ref<DayIcon>> _days;
    std::vector<engine::Ref<DayIcon>> _lastWeekDays;
    engine::Ref<engine::ui::Label> _timeLabel;
    engine::Ref<engine::SceneObject> _closeButton;
    engine::Ref<RewardPanel> _rewardPanel;
    engine::Ref<SkippedDayPanel> _skippedPanel;
    engine::Ref<DayIcon> _currentDayIcon;
    bool _isShowing = false;
    bool _stillNeedToAwardToday = false;
    /// A step that came while another screen was in front, taken when the home is back.
    bool _waitingForHome = false;
    engine::Tween _slideIn;
    engine::Tween _slideOut;
};

} // namespace game
