/*
 * Turns the score before and after the match into two ranks and plays the climb from one to the
 * other. ShowLeaderBoard fixes both scores and both ranks, opens the board with them, then starts
 * a tween whose steps call UpdateValues. That moves the rows and the score, vibrates, and saves
 * the rank thresholds reached. The later steps only read the scores and ranks set at the start, so
 * these must be in place before the count begins.
 */
#include "match/flow/results/LeaderboardManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Saturate.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/names/RandomizePseudo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/results/LeaderBoard.h"
#include "match/flow/rules/Lineup.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view LAST_RANK_CELEBRATED_KEY = "LastRankCelebrated";
// Stands in while nothing is saved. It lies above the largest threshold, so even 100,000 still
// counts as new.
constexpr int FIRST_LOWEST_RANK = 200'000;
constexpr std::array RANKS_TO_CELEBRATE{100'000, 50'000, 10'000, 5000, 1000, 500, 100, 50, 10, 3, 2, 1};
constexpr int SCORE_PER_POINT = 100;
/// Listed below the player's start, and above where they end.
constexpr int NEIGHBOURS = 8;
/// Seconds from the board's opening to the start of the count.
constexpr float COUNT_DELAY = 0.3f;

/// From a score to a rank. The first wins pass crowds; the top takes some five hundred of them.
constexpr Curve::Key PROGRESSION[] = {
    {0, 187'450},    {4000, 131'200}, {15'000, 68'300}, {40'000, 24'700}, {100'000, 6150},
    {200'000, 1240}, {400'000, 180},  {700'000, 20},    {1'000'000, 1},
};

// Multiplies in 64 bits and then saturates, so a very large total cannot wrap round to a negative
// score. For example, 400 points make a score of 40,000, which is rank 24,700.
int RankOf(int points) {
    return LeaderboardManager::GetRankWithScore(SaturateToInt(std::int64_t{points} * SCORE_PER_POINT));
}

/// No more than the pool holds: the list uses them again.
std::vector<std::string> DrawNames(int wanted) {
    const PseudoPool pool("nicknames", Lineup::GetBotsNames());
    return RandomizePseudo::GetRandomPseudos(&pool, std::min(wanted, CountOf(pool.Strings())), false);
}

// The saved value only ever goes down, and one call may pass several thresholds. With nothing
// saved, rank 800 writes 100,000, 50,000, 10,000, 5000 and 1000 in turn and stops there, since 500
// is better than 800. A worse rank later writes nothing.
void RecordCelebrations(int rank) {
    for (const int celebrated : RANKS_TO_CELEBRATE) {
        if (celebrated >= rank &&
            celebrated < Preferences::GetInt(LAST_RANK_CELEBRATED_KEY, FIRST_LOWEST_RANK)) {
            Preferences::SetInt(LAST_RANK_CELEBRATED_KEY, celebrated);
        }
    }
}

} // namespace

int LeaderboardManager::GetRankWithScore(int score) {
    const Curve progression = Curve::Linear({std::begin(PROGRESSION), std::end(PROGRESSION)});
    // Rounding up gives a place between two ranks to the worse one: 1.2 is still rank 2.
    return CeilToInt(progression.Evaluate(static_cast<float>(score)));
}

void LeaderboardManager::Build() {
    _leaderBoard = Object().AddChild<LeaderBoard>("board");
}

void LeaderboardManager::ShowLeaderBoard() {
    const int now =
        OptimizationHelper::IsStarRoadEnabled() ? RanksPort::Get().TotalCrowns() : PlayerData::Instance().xp;
    _pastScore = BaseGameManager::Instance->ScoreCumulatedBefore;
    // A total below the earlier one counts as no change, so the climb is never negative.
    _newScore = std::max(now, _pastScore);
    _lastRankShowed = _pastRank = RankOf(_pastScore);
    _newRank = RankOf(_newScore);

    // The rows to be passed, plus up to eight beyond the end, but none above rank 1. From rank 120
    // to rank 3 that is 2 + 117 = 119 rows, and the topmost has rank 120 - 119 = 1.
    const int above = std::min(_newRank - 1, NEIGHBOURS) + _pastRank - _newRank;
    _leaderBoard->Create({.playerName = BaseGameManager::Instance->CurrentHole()->Pseudo(),
                          .pastRank = _pastRank,
                          .pastScore = _pastScore,
                          .botsBelow = NEIGHBOURS,
                          .botsAbove = above,
                          .names = DrawNames(above + NEIGHBOURS),
                          .scoreShowed = _newScore});
    AnimReceptionPoints();
    SDKManager::ShowGameWinInterstitial();
}

void LeaderboardManager::AnimReceptionPoints() {
    // The rows follow the count itself, so the ranks on show always agree, and all is still once it ends.
    const float gain = static_cast<float>(_newScore) - static_cast<float>(_pastScore);
    // A gain of 400 takes 2 seconds; 200 or less takes 1, and 600 or more takes 3.
    const float duration = std::clamp(gain * 0.005f, 1.0f, 3.0f);
    Tween::Value(this, 0, 1, duration, [this](double share) { UpdateValues(share); })
        .Eased(Ease::Linear)
        .Delay(COUNT_DELAY);
    // The time runs from now, so it includes the delay; otherwise the row would shrink back before
    // the count ends.
    _leaderBoard->StartAnim(_newRank, COUNT_DELAY + duration);
}

void LeaderboardManager::UpdateValues(double share) {
    const double climb = _pastRank - _newRank;
    // Only the rows are eased, while the score counts evenly. Whole places alone are passed on:
    // halfway through a climb of 11 the eased value is 5.5, so the place is 5. The minimum keeps
    // rounding in the easing from going past the last place.
    const double place =
        std::min(climb, std::floor(climb * Evaluate(Ease::InOutSine, static_cast<float>(share))));
    const int rank = _pastRank - static_cast<int>(place);
    _leaderBoard->ShowProgress(place, static_cast<int>(std::floor(std::lerp(_pastScore, _newScore, share))));
    // Several ranks passed in one step give a single vibration, and a step without a new rank
    // gives none.
    if (rank < _lastRankShowed) {
        VibrationUtils::Vibrate(VibrationType::Medium);
        RecordCelebrations(rank);
        _lastRankShowed = rank;
    }
}

void LeaderboardManager::DeactivateLeaderboards() {
    _leaderBoard->SetVisible(false);
}

} // namespace game
