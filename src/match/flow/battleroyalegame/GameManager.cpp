/*
 * Runs a match that ends when the player is swallowed, when one hole is left or when all those
 * left are full grown. Load places the player and the bots, then starts the countdown; during
 * play, ProcessCapture and ProcessKill add to the scores and call CheckGameOver when the outcome
 * may have changed. All of this rests on _currentHoles: Eliminate takes a swallowed hole out of
 * the list, so its length is the number of survivors, which the HUD shows.
 */
#include "match/flow/battleroyalegame/GameManager.h"

#include "engine/core/Collections.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/bots/BotBattleRoyale.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/rules/Captures.h"
#include "match/flow/rules/Kills.h"
#include "match/flow/rules/Lineup.h"

namespace game::battleroyalegame {

using namespace engine;

namespace {

/// The last entry serves every later place.
constexpr std::array STAR_REWARD_TABLE{30, 20, 15, 10, 8, 6, 4, 3, 2, 1, 0};

bool IsFullGrown(const Ref<Hole>& hole) {
    return hole->Level() >= Hole::HOLE_LEVEL_MAX;
}

} // namespace

int GameManager::GetStarRewardByRank(int rank) {
    return GetClamped(STAR_REWARD_TABLE, rank);
}

void GameManager::OnCreate() {
    InstanceMode = this;
    ModeGameManager::OnCreate();
}

FallingObjectBehaviour& GameManager::AddBehaviourTo(FallingObject& fo) {
    return fo.AddBehaviour<RespawnableFallingObject>(*this);
}

Routine GameManager::Load() {
    co_await Seconds(1);
    co_await LoadMap();
    const SpawnGroup group = ChooseSpawnGroup();
    const int playerRank = RanksPort::Get().CachedRank();
    SpawnPlayer(*group.points.front(), playerRank);
    SpawnBots(group.points, playerRank);
    DisableEventObjects();
    co_await FinishLoading();
    StartRoutine(CountDown(), Segment::LateUpdate);
}

void GameManager::SpawnBots(const SpawnPoints& points, int playerRank) {
    const SkinList skins = Lineup::GetBotsPlainSkins();
    std::vector<std::string> names = Lineup::GetBotsNames();
    // Among so many, names drawn one by one would often come twice.
    Shuffle(names);
    // The player has the front point, which leaves one bot fewer than there are points: 12 points
    // give 11 bots, 40 give the full 19. Skins and names start over when their lists are shorter.
    for (int i = 0; i < std::min(BOT_COUNT, CountOf(points) - 1); ++i) {
        const int rank = Lineup::DrawBotRank(playerRank);
        SpawnBot({i, GetLooped(skins, i), GetLooped(names, i), 1, rank}, points)
            .Object()
            .Add<BotBattleRoyale>();
    }
}

void GameManager::GameStart() {
    ModeGameManager::GameStart();
    View().SetPlayerCount(CountOf(_currentHoles));
    StartRanking([this] { UpdateRanking(); });
}

void GameManager::UpdateRanking() {
    // Sorts a copy, so the order of _currentHoles stays as it is. Level counts before points:
    // level 5 with 10 points comes before level 4 with 90.
    Holes ranked = _currentHoles;
    std::ranges::stable_sort(ranked, std::greater(),
                             [](const auto& hole) { return std::pair(hole->Level(), hole->Points()); });
    ShowRanking(std::move(ranked));
}

void GameManager::ProcessCapture(FallingObjectBehaviour& fob, int holeId) {
    Hole* hole = HoleWithId(holeId);
    if (!hole || _hasGameEnded) {
        return;
    }
    FallingObject& fo = fob.FallingObject();
    // Read before the scoring, because only a change of level can make the last hole full grown;
    // other captures skip the check.
    const int levelBefore = hole->Level();
    if (fo.Points() > 0) {
        ScoreCapture(*hole, Captures::ValueOf(fo));
    }
    if (hole->IsLocalPlayer()) {
        RewardPlayerCapture(fo);
    }
    if (hole->Level() != levelBefore) {
        CheckGameOver();
    }
}

// The victim's worth is read before Eliminate, and the killer is credited before CheckGameOver,
// since the XP may complete the growth that ends the match. A victim that is already dead is
// ignored, so a kill reported twice counts once.
void GameManager::ProcessKill(int killerHoleId, int victimHoleId) {
    Hole* killer = HoleWithId(killerHoleId);
    Hole* victim = HoleWithId(victimHoleId);
    if (!killer || !victim || victim->IsDead() || _hasGameEnded) {
        return;
    }
    const int points = Kills::PointsFor(*victim);
    if (killer->IsLocalPlayer() && !OptimizationHelper::IsEmphasizeKillsEnabled()) {
        SoundManager::PlaySound("Kill");
    }
    CountKill(*killer, *victim, points);
    killer->AddPoints(points);
    GiveXp(*killer, Kills::WorthOf(*victim));
    Eliminate(*victim);
    CheckGameOver();
}

void GameManager::Eliminate(Hole& victim) {
    victim.Object().Get<HoleController>()->SetCanMove(false);
    victim.ShowCrown(false);
    victim.Die(false);
    std::erase(_currentHoles, Ref(victim));
    View().SetPlayerCount(CountOf(_currentHoles));
}

void GameManager::CheckGameOver() {
    const bool eaten = _currentHole->IsDead();
    if (eaten || _currentHoles.size() == 1 || std::ranges::all_of(_currentHoles, IsFullGrown)) {
        GameEnd(eaten, _currentHole->Position());
    }
}

void GameManager::GameEndInternal(bool eaten, int position) {
    // Eliminate has already removed an eaten player, so with 4 holes left the rank is 4, the fifth
    // place, and pays 8. A survivor has rank 0, even when several full-grown holes share the
    // victory.
    const int rank = eaten ? CountOf(_currentHoles) : 0;
    const bool isSharedVictory = !eaten && _currentHoles.size() > 1;
    PayReward(GetStarRewardByRank(rank), 0, isSharedVictory ? "end_game" : "");
    EndPlay(eaten, position);
    ShowResults(eaten, rank);
}

} // namespace game::battleroyalegame
