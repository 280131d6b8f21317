/*
 * Supplies the steps from which a mode builds its match: loading, spawning, counting down,
 * scoring, ranking and ending. OnStart leads through GameInit to the mode's own Load routine, and
 * CountDown leads to GameStart, which sets the holes moving. Results go to the player through the
 * MatchView. The steps share _currentHole, the player's hole, which must exist before bots are
 * spawned or results shown. EndPlay sets _hasGameEnded, which stops the ranking routine and makes
 * later calls of GameEnd do nothing.
 */
#include "match/flow/ModeGameManager.h"

#include "engine/core/Collections.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/services/App.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/MatchAchievements.h"
#include "match/core/MatchLayers.h"
#include "match/core/camera/CameraManager.h"
#include "match/core/camera/TransparencyManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/core/steering/HoleJoystickController.h"
#include "match/flow/rules/Captures.h"
#include "match/flow/rules/Lineup.h"

namespace game {

using namespace engine;

namespace {

constexpr int BOOT_SCENE = 0;
constexpr int COUNTDOWN_FROM = 3;
constexpr float BIG_START_DELAY = 1.5f;
constexpr float RANKING_SECONDS = 0.2f;
constexpr float CURRENCY_REMOVAL_SECONDS = 2;

/// The camera's distance and height, at the first level and at the last.
struct Framing {
    HoleModeEnum mode;
    Vec2 first;
    Vec2 last;
};

constexpr Framing FRAMINGS[] = {
    {HoleModeEnum::NormalMode, {CameraManager::START_DISTANCE, CameraManager::START_HEIGHT}, {175, 130}},
    {HoleModeEnum::FrenzyMode, {26, 32}, {200, 150}},
    {HoleModeEnum::ChaseMode, {75, 60}, {200, 150}},
};

void Frame(const Hole& hole) {
    const auto* framing = std::ranges::find(FRAMINGS, hole.HoleMode(), &Framing::mode);
    if (framing != std::end(FRAMINGS)) {
        // Halfway between the first and last level, FrenzyMode gets a distance of 113 and a height
        // of 91. A mode that is not in the table leaves the camera as it is.
        const float growth = InverseLerp(Hole::HOLE_LEVEL_MIN, Hole::HOLE_LEVEL_MAX, hole.Level());
        const Vec2 offset = Lerp(framing->first, framing->last, growth);
        CameraManager::Instance->SetDistance(offset.x, offset.y);
    }
}

} // namespace

void ModeGameManager::OnCreate() {
    BaseGameManager::OnCreate();
    if (!App::Instance) {
        SetEnabled(false);
        SceneLoader::LoadScene(BOOT_SCENE);
    }
}

void ModeGameManager::OnStart() {
    GameInit();
}

void ModeGameManager::GameInit() {
    BaseGameManager::GameInit();
    View().OnGameInit(GetRandomTips(false), TotalPlayerCount());
    View().SetKillCount(_killCount);
    StartRoutine(Load());
}

Routine ModeGameManager::LoadMap() {
    const auto load =
        SceneLoader::LoadSceneAsync(MapManager::Instance->CurrentMap().gameScene, LoadMode::Additive);
    while (!load->IsDone()) {
        // Loading the scene accounts for the first 0.8 of the bar, so a half-loaded scene shows
        // 0.4. The rest is filled below and in FinishLoading.
        View().SetLoadingProgress(load->Progress() * 0.8f);
        co_await Seconds(0.2f);
    }
    _hasGameLoaded = true;
    View().SetLoadingProgress(0.9f);
}

ModeGameManager::SpawnGroup ModeGameManager::ChooseSpawnGroup(bool shuffled) {
    Map* map = World::Find<Map>();
    Check(map && !map->spawnPoints.empty(), "A match needs a map with spawn points");
    const int index = Random::Range(0, CountOf(map->spawnPoints));
    SpawnGroup group{map->spawnPoints[index]->Object().Name(), map->GetSpawnPoints(index)};
    if (shuffled) {
        // The turn is a multiple of 90 degrees. It has to come before any spawning: the group
        // holds references to the points, and MakeHole reads a position only when it places a
        // hole.
        map->Rotate(static_cast<float>(90 * Random::Range(0, 4)));
        Instance->FireMapRotatedEvent();
        Shuffle(group.points);
    }
    return group;
}

Hole& ModeGameManager::MakeHole(std::string name, const SceneObject& point, int playerId) {
    SceneObject& object = World::Create(std::move(name));
    object.SetPosition(point.Position());
    Hole& hole = object.Add<Hole>();
    hole.SetPlayerId(playerId);
    hole.ShowCrown(false);
    return hole;
}

Hole& ModeGameManager::SpawnPlayer(const SceneObject& point, int rank) {
    Hole& hole = MakeHole("Player Local", point, PLAYER_ID);
    hole.Object().Add<HoleJoystickController>();
    hole.SetLocalPlayer(true);
    hole.SetPseudo(Lineup::PlayerName(), Lineup::PlayerFlag());
    hole.SetSkin(Lineup::PlayerSkin());
    PowerUpManager::Equip(hole);
    const bool startsBig = App::Instance->enableBigStart;
    hole.SetLevel(startsBig ? 2 : 1, startsBig, BIG_START_DELAY);
    hole.SetHoleLayerIndex(MatchLayers::PLAYER_SET);
    hole.SetRank(rank);
    // Connected after the starting level is set, so a change made at once by that SetLevel call is
    // not announced as a level-up.
    hole.OnLevelChanged.Connect(this, &ModeGameManager::OnHoleLevelUp);
    AddHole(hole);
    CameraManager::Instance->SetTarget(hole.Object());
    TransparencyManager::Instance->SetTarget(hole.Object());
    return hole;
}

Hole& ModeGameManager::SpawnBot(const BotDef& bot, const SpawnPoints& points) {
    // The bounds-checked at() throws if the group has too few points: a bot with index 3 needs at
    // least five.
    Hole& hole = MakeHole("Bot " + std::to_string(bot.index), *points.at(bot.index + 1), bot.index + 1);
    hole.SetBot(true);
    hole.SetSkin(*bot.skin);
    hole.SetLevel(bot.level);
    // The remainder stays below PLAYER_SET, so bots take the lower sets in turn and none shares
    // the player's.
    hole.SetHoleLayerIndex(bot.index % MatchLayers::PLAYER_SET);
    hole.SetPseudo(bot.pseudo, bot.hasFlag ? Lineup::DrawBotFlag() : Sprite());
    hole.SetRank(bot.rank);
    AddHole(hole);
    View().AddIndicator(*_currentHole, hole);
    return hole;
}

Routine ModeGameManager::FinishLoading() {
    View().AddIndicatorForMission();
    View().SetLoadingProgress(1);
    co_await Seconds(1);
    // The view can hold the match here for as long as it reports being busy. A plain MatchView
    // never does.
    co_await Until([] { return !View().IsLoadingBusy(); });
    View().OnGameStart();
}

Routine ModeGameManager::CountDown() {
    for (int count = COUNTDOWN_FROM; count > 0; --count) {
        View().ShowCountdown(count);
        co_await Seconds(1);
    }
    View().ShowCountdown(0);
    // Play begins while the 0 is still on the screen; the markers of the rivals wait until it has
    // gone.
    GameStart();
    co_await Seconds(0.5f);
    View().HideCountdown();
    View().EnableIndicators();
}

void ModeGameManager::GameStart() {
    GameStateController::Instance()->SetCurrentState(GameState::Gameplay);
    _hasGameStarted = true;
    for (const auto& hole : _currentHoles) {
        // The controller is used without a check, so a mode must have added one to each bot before
        // the countdown ends. StopHoles relies on the same.
        hole->Object().Get<HoleController>()->StartMoving();
    }
    View().ShowPlayWidgets();
}

void ModeGameManager::RegisterFallingObject(FallingObject& fo) {
    // Pooled objects skip AddBehaviourTo, so a mode's override of it changes only what happens to
    // the others.
    AddFallingObject(fo.PooledObject() ? fo.AddBehaviour<DeactivableFallingObject>(*this)
                                       : AddBehaviourTo(fo));
    // UnregisterFallingObject does not lower this, so it counts the objects registered and not
    // those left.
    ++FullFallingObjectsAmount;
}

FallingObjectBehaviour& ModeGameManager::AddBehaviourTo(FallingObject& fo) {
    return fo.AddBehaviour<DestroyableFallingObject>(*this);
}

void ModeGameManager::UnregisterFallingObject(FallingObject& fo) {
    RemoveFallingObject(fo.Behaviour());
}

void ModeGameManager::OnHoleLevelUp(int level) {
    Frame(*_currentHole);
    // Reads the flag and clears it in one go: a single level change passes without the message,
    // while the camera has already followed it.
    if (!std::exchange(_currentHole->WillLevelDown, false)) {
        View().ShowLevelUp(_currentHole->CurrentSkinParameters()->mainColor, level == Hole::HOLE_LEVEL_MAX);
    }
}

void ModeGameManager::GiveXp(Hole& hole, int xp) const {
    const HoleSizingConfigProvider::XpTable table = XpTable();
    // Passes the table's entries for the present level and the next. The clamped lookup keeps
    // level + 1 within the table at the top level.
    hole.AddXp(xp, GetClamped(table, hole.Level()), GetClamped(table, hole.Level() + 1));
}

void ModeGameManager::ScoreCapture(Hole& hole, int points) const {
    GiveXp(hole, points);
    hole.AddPoints(points);
    if (hole.IsLocalPlayer()) {
        View().ShowText("+" + std::to_string(points));
    }
}

// A kill between two bots matches neither branch and changes no count. The streak advances only
// with the player's own kills.
void ModeGameManager::CountKill(const Hole& killer, const Hole& victim, int points) {
    if (killer.IsLocalPlayer()) {
        View().SetKillCount(++_killCount);
        View().ShowKill(victim.CurrentSkinParameters()->mainColor, _killCount, _killStreak.AddKill(), points);
    } else if (victim.IsLocalPlayer()) {
        ++_deathCount;
        View().SetKiller(killer);
    }
}

void ModeGameManager::RewardPlayerCapture(FallingObject& fo) {
    ++objectsEaten;
    if (fo.CoinsValue() > 0) {
        SoundManager::PlayCoinSound();
        CollectCurrency(fo, CurrencyType::Coins, fo.CoinsValue());
        // Counts objects and not their worth: one that holds 5 coins adds 1. gemsCollected works
        // the same way.
        ++coinsCollected;
    }
    if (fo.GemsValue() > 0) {
        SoundManager::PlayGemSound();
        CollectCurrency(fo, CurrencyType::Gems, fo.GemsValue());
        ++gemsCollected;
    }
    Captures::ReportToEveryMode(fo);
    if (PlayerData::Instance().vibrations) {
        VibrationUtils::Vibrate(VibrationType::Light);
    }
}

void ModeGameManager::CollectCurrency(FallingObject& fo, CurrencyType type, int value) {
    // The doubled amount is both paid and shown, so a value of 5 appears as 10 once the doubling
    // has been bought.
    const int amount = ServiceLocator::DoubleCurrenciesPurchased() ? 2 * value : value;
    fo.After(CURRENCY_REMOVAL_SECONDS, [&fo] { fo.Object().Destroy(); });
    CurrencyV2Controller::AddReward({amount, type}, "match");
    View().ShowCurrency(amount, type);
}

void ModeGameManager::StartRanking(std::function<void()> updateRanking) {
    StartRoutine(KeepRanking(std::move(updateRanking)), Segment::LateUpdate);
}

Routine ModeGameManager::KeepRanking(std::function<void()> updateRanking) {
    // The first refresh comes at once. The flag is tested again after each wait, so no refresh
    // follows EndPlay, though the routine may linger for up to 0.2 seconds.
    while (!_hasGameEnded) {
        updateRanking();
        co_await Seconds(RANKING_SECONDS);
    }
}

void ModeGameManager::ShowRanking(Holes ranked) const {
    // Only the first hole is looked at, so the list must come sorted, best first, and must not be
    // empty.
    const bool hasLeader = ranked.front()->Points() > 0;
    if (!hasLeader) {
        // The list is a copy, so this reorders only what is shown: bot A, player, bot B becomes
        // player, bot A, bot B.
        std::ranges::stable_partition(ranked, [](const auto& hole) { return hole->IsLocalPlayer(); });
    }
    for (int i = 0; i < CountOf(ranked); ++i) {
        // Called for the others too, which takes the crown from a former leader.
        ranked[i]->ShowCrown(hasLeader && i == 0);
        // The standing, from 1, is what the catch-up multiplies by; it holds while nobody has scored.
        if (hasLeader) {
            ranked[i]->SetPosition(i + 1);
        }
    }
    View().UpdateRanking(ranked);
}

void ModeGameManager::GameEnd(bool eaten, int position) {
    // The flag is set only in EndPlay, so a GameEndInternal that left out that call would run
    // again at the next GameEnd.
    if (!_hasGameEnded && _currentHole) {
        GameEndInternal(eaten, position);
    }
}

void ModeGameManager::EndPlay(bool eaten, int position) {
    _hasGameEnded = true;
    // The qualified name matters: a plain GameEnd would reach this class's override, which returns
    // at once now that the flag is set.
    BaseGameManager::GameEnd(eaten, position);
}

void ModeGameManager::StopHoles() const {
    for (const auto& hole : _currentHoles) {
        hole->Object().Get<HoleController>()->SetCanMove(false);
    }
}

void ModeGameManager::PayReward(int reward, float delay, std::string source) {
    _reward = reward;
    if (source.empty()) {
        source = "end_game_" + MapManager::Instance->CurrentMap().id;
    }
    RanksPort::Get().AddXpReward(reward, source, delay);
}

void ModeGameManager::KeepBestScore(std::string_view modeId, float score) {
    PlayerData& player = PlayerData::Instance();
    // An equal score is not a new record and causes no save.
    if (score > player.GetBestScore(modeId)) {
        player.SetBestScore(modeId, score);
        player.SaveData();
    }
}

void ModeGameManager::ShowResults(bool eaten, int position) {
    View().OnGameEnd(eaten, position);
    // GameEnd has checked _currentHole before GameEndInternal runs, so a mode should reach this
    // only by that way.
    MatchAchievements::CheckEndGameAchievements(*_currentHole);
    if (PlayerData::Instance().vibrations) {
        VibrationUtils::StrongVibrate();
    }
}

} // namespace game
