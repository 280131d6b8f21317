/*
 * Shows the final ranking of a timed match and leads on from it. SetLeaderboard builds the rows
 * and finds the player's position, and ShowRanking then fades them in, opens the screen and picks
 * banner or statistic, so the two have to run in that order. The two concrete screens differ in
 * how they make room for the statistic and in where Continue goes: to UIManager, or to the world
 * leaderboard, which also opens when the countdown ends.
 */
#include "match/flow/defaultgame/UIGameOverTimer.h"

#include "engine/core/Collections.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/defaultgame/GameManager.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/results/LeaderboardManager.h"
#include "match/flow/results/LevelStatsPanel.h"
#include "match/flow/results/PlaceBanner.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::defaultgame {

using namespace engine;

namespace {

constexpr int MAX_ROWS = 10;
constexpr float ROW_DELAY = 0.1f;
constexpr float ROW_HEIGHT = 52;
constexpr float ROW_SPACING = 6;
/// What the rows share when they are too many for their full height.
constexpr float ROWS_ROOM = 406;
constexpr float CARD_TOP = 160;
// The first screen's title makes way for the statistic, and its card follows that up.
constexpr float SMALL_TITLE_SCALE = 0.35f;
constexpr float SMALL_TITLE_HEIGHT = 285;
constexpr float RAISED_CARD_TOP = 200;

std::string TitleText(bool eaten) {
    if (eaten) {
        return Tr("TXT_GAME_OVER_EATEN");
    }
    // The event mode can end with time still on the clock, for instance 12 seconds, and that is
    // told as running out of chests. An empty SecondsLeft compares as not greater than 0 and so
    // gives the time-out title.
    const bool isOutOfChests =
        GameModeManager::Instance->IsModeEvent() && GameManager::InstanceMode->SecondsLeft() > 0;
    return Tr(isOutOfChests ? "TXT_GAME_OVER_CHESTS" : "TXT_GAME_OVER_TIME_OUT");
}

} // namespace

void RankingScreen::Build() {
    GameOverScreen::Build();
    _banner = Content().AddChild<PlaceBanner>("banner").At(0, 246).Hidden();
    auto& card = theme::AddCard(Content(), "ranks", 480).Padded({14, 14, 14, 20}).At(0, CARD_TOP);
    card.SetSpacing(Vec2(ROW_SPACING));
    _card = card.GetRect();
    // With the pivot at the top the card keeps its upper edge in place and grows downwards with
    // its rows.
    _card->SetPivot(ui::TOP);
}

// Rows are appended to _ranks and never cleared, so call this once for a screen. The player's
// position is looked up in the whole list and may lie beyond the rows shown.
void RankingScreen::SetLeaderboard(const BaseGameManager::Holes& holes) {
    _playerPosition = IndexOf(holes, [](const auto& hole) { return hole->IsLocalPlayer(); });
    const int rows = std::min(CountOf(holes), MAX_ROWS);
    // Up to 7 rows keep the full 52, as 406 / 7 - 6 is just 52. With 8 rows each gets 44.75, and
    // with 10 it is 34.6.
    const float height = std::min(ROW_HEIGHT, ROWS_ROOM / static_cast<float>(rows) - ROW_SPACING);
    for (int i = 0; i < rows; ++i) {
        auto& row = _card->Object().AddChild<GameOverRank>("rank" + std::to_string(i + 1), *holes[i], i,
                                                           GameManager::GetStarRewardByRank(i), _look);
        _ranks.emplace_back(row.Tall(height).FillWidth());
    }
}

void RankingScreen::ShowRanking(bool eaten, float titleHeight) {
    float delay = 0;
    for (const auto& row : _ranks) {
        row->FadeIn(RESULTS_DELAY + delay);
        delay += ROW_DELAY;
    }
    // By now `delay` is the sum over all rows, so the continue delay grows with the list: 7 rows
    // add 0.7 seconds.
    Open(TitleText(eaten), CONTINUE_DELAY + delay, titleHeight);
    // Has to come before IsShowingDetails is asked below. For an eaten player the statistic is not
    // initialized here.
    if (!eaten) {
        LevelStatsPanel::Instance->Initialize();
    }
    if (!LevelStatsPanel::Instance->IsShowingDetails()) {
        _banner->SetVisible(true);
        _banner->Show(_playerPosition, GameManager::GetStarRewardByRank(_playerPosition), RESULTS_DELAY);
    }
    // Positions count from 0, so one equal to PODIUM is already too low to celebrate.
    if (_playerPosition < PODIUM) {
        Celebrate();
    }
}

void UIGameOverTimer::Show(bool eaten) {
    const bool hasStats = OptimizationHelper::IsEndOfLevelStatsEnabled();
    Title().Object().SetLocalScale(hasStats ? SMALL_TITLE_SCALE : 1);
    // The card is raised only if the player survived, as ShowRanking initializes the statistic in
    // that case alone. The title shrinks either way.
    Card().SetAnchoredY(hasStats && !eaten ? RAISED_CARD_TOP : CARD_TOP);
    ShowRanking(eaten, hasStats ? SMALL_TITLE_HEIGHT : TITLE_HEIGHT);
}

void UIGameOverTimer::OnContinue() {
    UIManager::Instance->CALLBACK_Button_AfterLeaderBoard();
}

void UIGameOverTimer2::Build() {
    RankingScreen::Build();
    // What the bar counts down to is said beside it.
    _countdown = theme::AddRow(Buttons(), "countdown", 10).At(ui::TOP, {0, 20}).Tall(24).GetRect();
    theme::AddWorldText(*_countdown, "next", Tr("TXT_RESULT_NEXT", Tr("TXT_LEADERBOARD_TITLE")), 17);
    auto& groove = theme::AddImage(*_countdown, "bar", Sprite::Circle(theme::GLASS)).Sized(120, 8);
    _countdownImage = theme::AddImage(groove, "fill", Sprite::Circle(theme::BLUE.light));
}

void UIGameOverTimer2::Show(bool eaten) {
    // With statistics on, a ribbon with the same text replaces the title. It is made anew on each
    // call, so Show is meant to run once.
    if (OptimizationHelper::IsEndOfLevelStatsEnabled()) {
        Title().SetVisible(false);
        auto& imageTitle = theme::AddRibbon(*this, "imageTitle", TitleText(eaten), theme::GOLD);
        Tween::Scale(imageTitle.Wide(440).At(0, 388), 1, 0.35f).From(0).Eased(Ease::OutBack);
    }
    ShowRanking(eaten, TITLE_HEIGHT);
    const bool hasLeaderboard = OptimizationHelper::IsGlobalLeaderboardEnabled();
    _countdown->SetVisible(hasLeaderboard);
    // Without the world leaderboard there is nothing to advance to, so the bar is hidden and the
    // screen waits for the player.
    if (hasLeaderboard) {
        StartRoutine(AutoAdvance());
    }
}

// The bar fills as the wait passes, to a quarter after 2.5 of the 10 seconds. At the end it takes
// the same way as the Continue button.
Routine UIGameOverTimer2::AutoAdvance() {
    for (float elapsed = 0; elapsed < TOTAL_WAIT_SECONDS; elapsed += Time::Delta()) {
        _countdownImage->SetFillAmount(elapsed / TOTAL_WAIT_SECONDS);
        co_await NextFrame();
    }
    CALLBACK_BUTTON_Continue();
}

void UIGameOverTimer2::OnDouble() {
    // The video leads home: the leaderboard must not open while it plays.
    StopAllRoutines();
    RankingScreen::OnDouble();
}

// Hides this screen before the leaderboard opens. The leaderboard's own buttons then lead home
// through UIManager.
void UIGameOverTimer2::CALLBACK_BUTTON_Continue() {
    if (!OptimizationHelper::IsGlobalLeaderboardEnabled()) {
        RankingScreen::OnContinue();
        return;
    }
    SetVisible(false);
    LeaderboardManager::Instance->ShowLeaderBoard();
}

} // namespace game::defaultgame
