/*
 * Runs the calendar as a chain of steps. Initialize picks between the offer to fill a missed day,
 * today's prize, a prize still owed and the plain calendar; ShowReward hands a prize to the reward
 * panel, Pay gives it out, and ShowDaysPanel goes on to a second prize or the calendar. Days still
 * to be paid are kept in Preferences as a list such as "4d 5", where d marks a doubled prize, so
 * they survive a restart. While the home is not in front, _waitingForHome is set and OnUpdate
 * tries again each frame.
 */
#include "home/daily_rewards/DailyRewardsPanel.h"
#include "home/ports/TutorialPorts.h"
#include "home/tutorials/TicketsTutorialController.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/daily_rewards/DayIcon.h"
#include "home/daily_rewards/RewardPanel.h"
#include "home/daily_rewards/SkippedDayPanel.h"
#include "home/ports/ArrivalPorts.h"
#include "match/core/ports/CharactersPort.h"
#include "match/core/skins/SkinParameters.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

#include <sstream>

namespace game {

using namespace engine;

namespace {

/// Over the home's other popups, which wait for it.
constexpr int CANVAS_ORDER = theme::POPUP_ORDER + 5;
constexpr int COLUMNS = 4;
constexpr float SPACING = 8;
constexpr float WEEK_WIDTH = 416;
// Two rows and the gap between them: seven days in four columns make rows of four and three.
constexpr float WEEK_HEIGHT = 2 * DayIcon::SIZE.y + SPACING;
/// Of the second week's slide, in seconds.
constexpr float SLIDE_DELAY = 1;
constexpr float SLIDE_SECONDS = 1;

/// The texts of each version, as the two calendars were written.
struct Texts {
    const char* title;
    const char* day;
    const char* nextReward;
    const char* xpSource;
};

constexpr Texts FIRST{"TXT_DAILY_REWARDS_TITLE", "第{0}天", "下个奖励 - ", "reward_panel"};
constexpr Texts SECOND{"TXT_DAILY_REWARDS_TITLE", "Day {0}", "下一个奖励 - ", "reward_panel_v2"};

const Texts& TextsOf(DailyRewards::Version version) {
    return version == DailyRewards::Version::First ? FIRST : SECOND;
}

GameStateController& States() {
    return *GameStateController::Instance();
}

/// The time left until local midnight, as hh:mm:ss.
std::string UntilMidnight() {
    // At 21:30:05 there are 8995 seconds left: 8995 / 3600 is 2, 149 % 60 is 29 and 8995 % 60 is
    // 55, which gives 02:29:55.
    const TimeSpan left = TimeSpan::FromDays(1) - DateTime::Now().TimeOfDay();
    const auto seconds = static_cast<long long>(left.TotalSeconds());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

DailyRewardsPanel::DailyRewardsPanel(Version version, HomeManager& home)
    : _version(version), _home(home),
      _dailyRewards(version, version == Version::First && FeatureManager::Config().CharactersUnlocking) {}

bool DailyRewardsPanel::IsLive(Version version) {
    const FeatureConfiguration& features = FeatureManager::Config();
    if (version == Version::Second) {
        return static_cast<bool>(features.DailyRewards2);
    }
    // The two calendars are never live together: the second one's switch turns the first off, as
    // do the daily missions.
    return features.DailyRewards && !features.DailyRewards2 && !Configs().dailyMissionsConfig.IsEnabled;
}

// An unpaid prize brings the calendar back even on a day already opened.
bool DailyRewardsPanel::OpensByItself() const {
    // A player without XP, before the first match, is not greeted.
    return IsLive(_version) && PlayerData::Instance().xp > 0 &&
           (_dailyRewards.IsRewardAvailable() || !Unclaimed().empty());
}

void DailyRewardsPanel::Build() {
    Instance = this;
    _canvas = theme::AddCanvas(Object(), "canvas", CANVAS_ORDER).Object();
    _daysPanel = theme::AddPopup(*_canvas, "calendar", Tr(TextsOf(_version).title), theme::GOLD);
    ui::Stack& card = _daysPanel->Card();
    BuildDays(card);
    _timeLabel = theme::AddText(card, "time", "", 22).Tinted(theme::MUTED);
    _closeButton = _daysPanel->AddClose().Object();
    _closeButton->Get<theme::Button>()->OnTap(this, &DailyRewardsPanel::ClosePanel);
    _daysPanel->SetVisible(false);
    _skippedPanel = _canvas->AddChild<SkippedDayPanel>("skippedPanel", *this);
    _rewardPanel = _canvas->AddChild<RewardPanel>("rewardPanel", *this, _version == Version::First);
}

void DailyRewardsPanel::BuildDays(SceneObject& card) {
    auto& week = theme::AddRect(card, "week").Sized(WEEK_WIDTH, WEEK_HEIGHT);
    // Cuts off whatever leaves the week's frame, so the two grids can slide past each other inside
    // it.
    week.Object().Add<ui::Mask>();
    const auto addWeek = [&](std::string name, std::vector<Ref<DayIcon>>& cells) -> ui::Rect& {
        auto& grid = theme::AddGrid(week.Object(), std::move(name), COLUMNS, DayIcon::SIZE, SPACING);
        grid.CentredLastRow().Free().Fill();
        for (int day = 1; day <= DailyRewards::WEEK; ++day) {
            DayIcon& cell = grid.Object().AddChild<DayIcon>(fmt::format("day{}", day), TextsOf(_version).day,
                                                            _version == Version::First);
            cells.emplace_back(&cell);
        }
        return grid.GetRect();
    };
    _daysContainer = addWeek("days", _days);
    _lastWeek = addWeek("lastWeek", _lastWeekDays);
    _lastWeek->Object().SetActive(false);
}

void DailyRewardsPanel::OnStart() {
    if (!IsLive(_version)) {
        Object().SetActive(false);
        return;
    }
    if (OpensByItself()) {
        Initialize();
    }
}

void DailyRewardsPanel::OnUpdate() {
    if (!_isShowing) {
        return;
    }
    _timeLabel->SetText(Tr(TextsOf(_version).nextReward) + UntilMidnight());
    if (_waitingForHome && CanStepOn()) {
        ShowDaysPanel();
    }
}

bool DailyRewardsPanel::CanStepOn() const {
    // A first-time tutorial in front of the home keeps the calendar waiting behind it.
    return States().IsHomeVisible() && !States().IsFooterNavigating &&
           !TicketsTutorialController::IsShowingNow() && !EndlessModeTutorialPort::Get().IsShowing();
}

void DailyRewardsPanel::Initialize() {
    if (!IsLive(_version) || _isShowing) {
        return;
    }
    _isShowing = true;
    // This and the unclaimed list are read before _dailyRewards.Initialize, which saves today's
    // date; afterwards the prize would no longer count as available.
    const bool available = _dailyRewards.IsRewardAvailable();
    const std::vector<std::string> unclaimed = Unclaimed();
    _dailyRewards.Initialize();
    InitializeDailyRewardsUI(_days, _dailyRewards.Rewards());
    Reward* today = _dailyRewards.CurrentReward();
    if (_dailyRewards.IsOneDayMissing) {
        _dailyRewards.IsOneDayMissing = false;
        SetUnclaimed({});
        ActivateDaysPanel();
        _skippedPanel->Initialize({_closeButton, _timeLabel->Object()});
    } else if (available && today) {
        // Written before the prize is shown, so a player who leaves without being paid still has
        // it at the next start.
        SetUnclaimed({std::to_string(today->day)});
        ShowReward(*today);
    } else if (Reward* owed = unclaimed.empty() ? nullptr : FindDay(std::stoi(unclaimed.front()))) {
        // Opened today already, and left before all was paid.
        owed->DoubleAmount = unclaimed.front().ends_with('d');
        // Two entries, such as "4 5", mean that the filled day is paid first and today's prize
        // follows.
        _stillNeedToAwardToday = unclaimed.size() > 1;
        ShowReward(*owed);
    } else {
        ActivateDaysPanel();
    }
    UpdateUI();
    ServiceLocator::HideSquarePromo();
}

void DailyRewardsPanel::InitializeDailyRewardsUI(std::vector<Ref<DayIcon>>& cells,
                                                 const std::vector<Reward>& rewards) {
    for (size_t i = 0; i < rewards.size() && i < cells.size(); ++i) {
        cells[i]->Initialize(rewards[i]);
        if (rewards[i].State == DailyRewardState::current) {
            _currentDayIcon = cells[i];
        }
    }
}

void DailyRewardsPanel::UpdateUI() {
    for (const Ref<DayIcon>& cell : _days) {
        cell->Refresh();
    }
}

void DailyRewardsPanel::ShowReward(Reward& reward) {
    _rewardPanel->Initialize(reward);
    _home.DisplayHomeUI(false);
    ServiceLocator::HideSquarePromo();
    States().SetCurrentState(GameState::DailyReward);
}

void DailyRewardsPanel::ActivateDaysPanel() {
    if (!CanStepOn()) {
        _waitingForHome = true;
        return;
    }
    _waitingForHome = false;
    _home.DisplayHomeUI(false);
    _daysPanel->Open();
    States().SetCurrentState(GameState::DailyReward);
    if (_version == Version::Second && _dailyRewards.SecondWeekAnimation) {
        ShiftWeeks();
    }
}

// Unlike ActivateDaysPanel, it first turns to a second prize that is still due, which is why
// OnUpdate retries through here.
void DailyRewardsPanel::ShowDaysPanel() {
    if (!CanStepOn()) {
        _waitingForHome = true;
        return;
    }
    _waitingForHome = false;
    Reward* today = _dailyRewards.CurrentReward();
    // The exchange clears the flag as it is read, so the second prize is brought up once.
    if (std::exchange(_stillNeedToAwardToday, false) && today) {
        _daysPanel->SetVisible(false);
        ShowReward(*today);
        return;
    }
    ActivateDaysPanel();
}

void DailyRewardsPanel::ShiftWeeks() {
    _slideIn.Kill();
    _slideOut.Kill();
    // The new week starts one width to the right and the last one at 0. Both move 416 units to the
    // left with the same delay and duration, so their edges stay together.
    _daysContainer->SetAnchoredPosition({WEEK_WIDTH, 0});
    _slideIn = ui::TweenAnchoredX(*_daysContainer, 0, SLIDE_SECONDS).Delay(SLIDE_DELAY);
    _lastWeek->Object().SetActive(true);
    _lastWeek->SetAnchoredPosition({0, 0});
    const std::vector<Reward> firstWeek = _dailyRewards.CompletedFirstWeek();
    for (size_t i = 0; i < firstWeek.size(); ++i) {
        // Needs a cell for each row, so the first week may not be longer than the seven cells
        // built.
        _lastWeekDays[i]->Initialize(firstWeek[i]);
    }
    _slideOut = ui::TweenAnchoredX(*_lastWeek, -WEEK_WIDTH, SLIDE_SECONDS).Delay(SLIDE_DELAY);
}

void DailyRewardsPanel::FillMissingDay() {
    _dailyRewards.FillMissingDay();
    InitializeDailyRewardsUI(_days, _dailyRewards.Rewards());
    // After the fill the possible day is today, so the one before it is the missed day. With today
    // 5, the list becomes "4 5" and day 4 is shown first.
    Reward& missed = _dailyRewards.PreviousDayReward();
    const Reward* today = _dailyRewards.CurrentReward();
    SetUnclaimed({std::to_string(missed.day), std::to_string(today ? today->day : missed.day + 1)});
    _daysPanel->SetVisible(false);
    ShowReward(missed);
    _stillNeedToAwardToday = true;
    UpdateUI();
}

void DailyRewardsPanel::ResetStreak() {
    _dailyRewards.ResetStreak();
    SetUnclaimed({});
    // The reset may switch the second calendar back to the first week's table, so the cells are
    // filled anew.
    InitializeDailyRewardsUI(_days, _dailyRewards.Rewards());
    UpdateUI();
}

void DailyRewardsPanel::ClosePanel() {
    // A prize or the missed-day choice in front has to be finished first.
    if (!_isShowing || _rewardPanel->IsShowing() || _skippedPanel->IsShowing()) {
        return;
    }
    // Listeners run while the panel still counts as showing and before the state is set to Home.
    DailyRewardsPort::OnClosing.Fire();
    _isShowing = false;
    _waitingForHome = false;
    _daysPanel->Close();
    _home.DisplayHomeUI(true);
    ServiceLocator::ShowSquarePromo(0, false);
    States().SetCurrentState(GameState::Home);
}

void DailyRewardsPanel::Pay(Reward& reward) {
    // Clears the doubling as it is used, so it counts once: an amount of 50 pays 100 now and 50 if
    // paid again.
    const int amount = std::exchange(reward.DoubleAmount, false) ? reward.amount * 2 : reward.amount;
    std::vector<std::string> unclaimed = Unclaimed();
    // The front entry is the prize being paid, so "4 5" leaves "5" for today.
    if (!unclaimed.empty()) {
        unclaimed.erase(unclaimed.begin());
    }
    // In the same frame as the prize, so that a restart finds one or the other.
    SetUnclaimed(unclaimed);
    // The amount, doubled or not, matters for XP alone; a skin is simply unlocked.
    reward.IsSkin() ? PaySkin(reward) : PayXp(amount);
    States().SetCurrentState(GameState::Home);
}

void DailyRewardsPanel::PayXp(int amount) {
    Log::Info("The daily prize pays {} XP", amount);
    _home.AddXpExternal(amount, TextsOf(_version).xpSource);
}

void DailyRewardsPanel::PaySkin(const Reward& reward) {
    const std::vector<const SkinParameters*> characters = CharactersPort::Get().RoadCharacters();
    // The index comes from the reward and the list from the port, so a short list or an empty slot
    // is caught here before it is read.
    if (reward.character < 0 || reward.character >= static_cast<int>(characters.size()) ||
        !characters[reward.character]) {
        Log::Warning("The daily prize's character {} is not on the road; nothing is given", reward.character);
        return;
    }
    Log::Info("The daily prize gives the skin {}", characters[reward.character]->skinIndex);
    PlayerData::Instance().SetSkinUnlocked(characters[reward.character]->skinIndex);
    // The star road and the characters' screens know the look by its character, not by its skin.
    PlayerData::Instance().SetCharacterUnlocked(characters[reward.character]->id);
}

// Marks the front entry if it belongs to this day: "4 5" turns into "4d 5", and Initialize reads
// the d back after a restart.
void DailyRewardsPanel::RememberDoubled(const Reward& reward) {
    std::vector<std::string> unclaimed = Unclaimed();
    if (!unclaimed.empty() && std::stoi(unclaimed.front()) == reward.day) {
        unclaimed.front() = std::to_string(reward.day) + "d";
        SetUnclaimed(unclaimed);
    }
}

std::vector<std::string> DailyRewardsPanel::Unclaimed() const {
    std::istringstream text(Preferences::GetString(UNCLAIMED_KEY));
    std::vector<std::string> days;
    for (std::string day; text >> day;) {
        // atoi gives 0 for text without a leading number, so such entries drop out, and the stoi
        // calls made on the result have a number to read. "4d" passes as 4 and keeps its letter.
        const int number = std::atoi(day.c_str());
        if (number >= 1 && number <= DailyRewards::WEEK) {
            days.push_back(day);
        }
    }
    return days;
}

void DailyRewardsPanel::SetUnclaimed(const std::vector<std::string>& days) {
    std::string text;
    for (const std::string& day : days) {
        text += (text.empty() ? "" : " ") + day;
    }
    Preferences::SetString(UNCLAIMED_KEY, text);
}

Reward* DailyRewardsPanel::FindDay(int day) {
    std::vector<Reward>& rewards = _dailyRewards.Rewards();
    // Relies on the table being in day order, with day 4 at index 3. A day outside the table gives
    // null.
    return day >= 1 && day <= static_cast<int>(rewards.size()) ? &rewards[static_cast<size_t>(day - 1)]
                                                               : nullptr;
}

} // namespace game
