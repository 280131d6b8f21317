/*
 * Runs a timed match in which holes score by swallowing objects and each other, and the ranking by
 * points decides the reward. Captures and kills arrive with hole ids, are turned into points for
 * the hole concerned and, for the local player, are passed on to achievements and missions. Both
 * are ignored once the game has ended. GameEndInternal then fixes the ranking, and the player's
 * index in it drives the stars, the results and the difficulty of the next match. Ranks count from
 * 0 throughout.
 */
#include "match/flow/defaultgame/GameManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/flow/rules/Captures.h"
#include "match/flow/rules/Kills.h"
#include "match/flow/rules/MatchClock.h"

namespace game::defaultgame {

using namespace engine;

namespace {

/// The last entry serves every later place.
constexpr std::array STAR_REWARD_TABLE{20, 10, 5, 2, 2, 1};
/// As long as the kill banner takes to deliver its points.
constexpr float EMPHASIZED_KILL_DELAY = 2;
constexpr int SERIAL_KILLER_KILLS = 7;

/// A good finish makes the next match harder, a bad one easier.
void AdaptDifficulty(int position) {
    // One of the three adaptive features is enough for the index to move.
    if (!OptimizationHelper::IsAdaptiveBotCountEnabled() && !OptimizationHelper::IsAdaptiveBotSizeEnabled() &&
        !OptimizationHelper::IsAdaptiveAggressivityEnabled()) {
        return;
    }
    const AdaptiveDifficultyConfig& difficulty = Configs().adaptiveDifficultyConfig;
    // Both comparisons are strict, so the thresholds themselves change nothing. With 2 and 4,
    // positions 0 and 1 raise the index, 2 to 4 leave it, and 5 onward lowers it.
    if (position < difficulty.IncreaseTreshold) {
        difficulty.SetDifficultyIndex(difficulty.DifficultyIndex() + 1);
    } else if (position > difficulty.RegressionTreshold) {
        difficulty.SetDifficultyIndex(difficulty.DifficultyIndex() - 1);
    }
}

} // namespace

int GameManager::GetStarRewardByRank(int rank) {
    // Rank 0 earns 20 stars and rank 3 earns 2; rank 5 and everything after it earn 1.
    return GetClamped(STAR_REWARD_TABLE, rank);
}

HoleSizingConfigProvider::XpTable GameManager::XpTable() const {
    return HoleSizingConfigProvider::GetSizingConfig();
}

std::optional<int> GameManager::SecondsLeft() const {
    return _clock->SecondsLeft();
}

void GameManager::ActivateMoreTimePowerup(int timeToAdd) {
    _clock->AddTime(timeToAdd);
}

void GameManager::FinishGame() {
    _clock->SkipToLastSeconds();
}

void GameManager::GameStart() {
    ModeGameManager::GameStart();
    BaseGameManager::GameStart();
    StartRanking([this] { ShowRanking(RankedHoles()); });
    _clock->Start();
}

BaseGameManager::Holes GameManager::RankedHoles() const {
    // Sorts a copy, so ranking in mid-match does not disturb the order of the holes. The sort is
    // stable, so holes with equal points keep that order, and ReportFinish counts on this for the
    // player's place in a tie.
    Holes ranked = _currentHoles;
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& hole) { return hole->Points(); });
    return ranked;
}

void GameManager::ProcessCapture(FallingObjectBehaviour& fob, int holeId) {
    Hole* hole = HoleWithId(holeId);
    if (!hole || _hasGameEnded) {
        return;
    }
    FallingObject& fo = fob.FallingObject();
    if (fo.Points() > 0) {
        // Scoring comes before CountPlayerCapture, which reports the player's points and should
        // include this object.
        ScoreCapture(*hole, Captures::ValueOf(fo));
        ApplyPointsBalancingDecorator();
    }
    if (hole->IsLocalPlayer()) {
        CountPlayerCapture(fo);
    }
    // The event is asked only about event items, and hears of those taken by bots too. Whoever
    // takes the last chest, the match ends at the player's position.
    if (fo.HasObjectTag("event_item") && _event.ProcessCapture(fo, hole->IsLocalPlayer())) {
        GameEnd(false, _currentHole->Position());
    }
}

void GameManager::ApplyPointsBalancingDecorator() {
    // While the match is held the bots stand still, and so must the scores made up for them.
    if (!_leaderboardScenario || GameIsPaused) {
        return;
    }
    // The scenario receives the current points of all holes, the player's id and the time played,
    // and its answer overwrites the points of the holes it names. This happens after each capture
    // that scores, not on a timer.
    PointsList points;
    for (const auto& hole : _currentHoles) {
        points.push_back({hole->PlayerId(), hole->Points()});
    }
    for (const auto& [id, value] :
         _leaderboardScenario->GetBotPointsList(_clock->SecondsPlayed(), std::move(points), PLAYER_ID)) {
        HoleWithId(id)->SetPoints(value);
    }
}

void GameManager::CountPlayerCapture(FallingObject& fo) {
    Captures::ReportToTimedModes(fo, _currentHole->Points());
    // Kept as a float, since whole-number division would lose the fraction. With 250 objects each
    // is worth 0.4 percent, so the sixth makes 2.4 and is reported as 2.
    const float percentEach = 100.0f / static_cast<float>(FullFallingObjectsAmount);
    AchievementsPort::Get().SetTemporaryData(
        AchievementKeys::EatMapPercent,
        RoundToInt(percentEach * static_cast<float>(++EatFalingObjectsByPlayer)));
    RewardPlayerCapture(fo);
}

void GameManager::ProcessKill(int killerHoleId, int victimHoleId) {
    Hole* killer = HoleWithId(killerHoleId);
    Hole* victim = HoleWithId(victimHoleId);
    if (!killer || !victim || _hasGameEnded) {
        return;
    }
    // The value is taken from the victim before it dies.
    const int points = Kills::PointsFor(*victim);
    PayForKill(*killer, points);
    victim->Die(true);
    // Has to come before ReportPlayerKill, which reads the kill count.
    CountKill(*killer, *victim, points);
    if (killer->IsLocalPlayer()) {
        SoundManager::PlaySound("Kill");
        ReportPlayerKill();
    }
}

void GameManager::PayForKill(Hole& killer, int points) {
    const auto pay = [this, &killer, points] {
        GiveXp(killer, points);
        killer.AddPoints(points);
    };
    if (OptimizationHelper::IsEmphasizeKillsEnabled()) {
        // Waits in unscaled time, so the points arrive with the banner even if the match is slowed
        // or held meanwhile.
        killer.After(EMPHASIZED_KILL_DELAY, Guarded(this, pay), TimeBase::Unscaled);
    } else {
        pay();
    }
}

void GameManager::ReportPlayerKill() const {
    AchievementsPort& achievements = AchievementsPort::Get();
    // Every kill from the seventh on sets the same value of 1 again, so repeating it does no harm.
    if (_killCount >= SERIAL_KILLER_KILLS) {
        achievements.SetTemporaryData(AchievementKeys::SerialKiller, 1);
    }
    achievements.SetTemporaryData(AchievementKeys::Kills, _killCount);
    achievements.SetTemporaryData(AchievementKeys::Score, _currentHole->Points());
    DailyMissionsPort::Get().Report(DailyMissionKey::KillPlayers);
}

void GameManager::OnHoleLevelUp(int level) {
    ModeGameManager::OnHoleLevelUp(level);
    // Compared for equality, so the achievement counts the moment of reaching the top level, once
    // in the lasting data and once in this match's.
    if (level == Hole::HOLE_LEVEL_MAX) {
        AchievementsPort::Get().IncrementPersistentData(AchievementKeys::MaxSize, 1);
        AchievementsPort::Get().IncrementTemporaryData(AchievementKeys::MaxSize, 1);
    }
    // In onboarding the bots are held back each time a level is reported, until the match is over.
    if (_isOnboarding && !_hasGameEnded) {
        KeepEnemiesBelow(level);
    }
}

void GameManager::GameEndInternal(bool eaten, int /*position*/) {
    View().HideHalfTime(false);
    // The ranked order replaces the old one before anything is looked up, so the player's index in
    // the list is the rank, and the leaderboard, the stars and the results agree. The position
    // passed in is not used.
    _currentHoles = RankedHoles();
    const int position = IndexOf(_currentHoles, [](const auto& hole) { return hole->IsLocalPlayer(); });
    EndPlay(eaten, position);
    StopHoles();
    View().SetLeaderboard(_currentHoles);
    PayReward(GetStarRewardByRank(position));
    ShowResults(eaten, position);
    KeepBestScore(GameModeManager::TIMER, static_cast<float>(_currentHole->Points()));
    // Comes after the results and the best score, because ending the event switches the current
    // mode.
    if (GameModeManager::Instance->IsModeEvent()) {
        _event.ProcessEventGameEnd();
    }
    ReportFinish(position);
}

void GameManager::ReportFinish(int position) {
    // The ranking puts the player first among equals, so to lead and to win are the same.
    if (position == 0) {
        AchievementsPort::Get().SetTemporaryData(AchievementKeys::IsLeader, 1);
        AchievementsPort::Get().SetTemporaryData(AchievementKeys::FirstPlace, 1);
        DailyMissionsPort::Get().Report(DailyMissionKey::WinGame);
    }
    // Runs for every finish, not only for a win, as does the mission for having played.
    AdaptDifficulty(position);
    Log::Info("RewardIndex: {}", position);
    DailyMissionsPort::Get().Report(DailyMissionKey::PlayGame);
}

} // namespace game::defaultgame
