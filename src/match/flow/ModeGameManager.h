#pragma once

#include "match/core/BaseGameManager.h"
#include "match/core/hole/HoleSizingConfigProvider.h"
#include "match/flow/MatchView.h"
#include "match/flow/rules/KillStreak.h"

namespace game {

/// The steps that the three modes are made of. A mode says in Load which it takes, and in what order.
class ModeGameManager : public BaseGameManager {
public:
    void GameInit() override;
    /// Lets the holes go. A mode with extra time and a starter power-up also calls BaseGameManager's.
    void GameStart() override;
    /// Acts once, through GameEndInternal.
    void GameEnd(bool eaten, int position) final;
    void RegisterFallingObject(FallingObject& fo) override;
    void UnregisterFallingObject(FallingObject& fo) override;

protected:
    using SpawnPoints = std::vector<engine::Ref<engine::SceneObject>>;

    struct SpawnGroup {
        std::string name;
        SpawnPoints points;
    };

    struct BotDef {
        /// From 0. Its player id is one more, and that is also the spawn point it takes.
        int index = 0;
        const SkinParameters* skin = nullptr;
        std::string pseudo;
        int level = 1;
        int rank = 0;
        /// Among made-up online rivals.
        bool hasFlag = true;
    };

    static constexpr int PLAYER_ID = 0;

    static MatchView& View() { return MatchView::Current(); }

    /// From the loading panel to the countdown.
    virtual engine::Routine Load() = 0;
    /// How many holes the loading panel announces.
    virtual int TotalPlayerCount() const = 0;
    /// Calls EndPlay, ranks and pays, and last calls ShowResults.
    virtual void GameEndInternal(bool eaten, int position) = 0;
    virtual HoleSizingConfigProvider::XpTable XpTable() const { return HoleSizingConfigProvider::CLASSIC; }
    /// What an object that is not pooled does once it is eaten: by default, it is gone for good.
    virtual FallingObjectBehaviour& AddBehaviourTo(FallingObject& fo);
    /// The player's hole has a new level: moves the camera and says so.
    virtual void OnHoleLevelUp(int level);

    // Loading

    /// Adds the current map's scene, and fills the loading bar to 0.9.
    engine::Routine LoadMap();
    /// Picks a spawn group. With `shuffled`, also gives the map a quarter turn and mixes the points.
    static SpawnGroup ChooseSpawnGroup(bool shuffled = true);
    Hole& SpawnPlayer(const engine::SceneObject& point, int rank);
    /// The mode adds its controller.
    Hole& SpawnBot(const BotDef& bot, const SpawnPoints& points);
    /// Fills the loading bar, and waits until the panel may go.
    engine::Routine FinishLoading();
    /// 3, 2, 1, GameStart; it ends half a second into play.
    engine::Routine CountDown();

    // Play

    void GiveXp(Hole& hole, int xp) const;
    /// As much XP as points, with a rising number for the player.
    void ScoreCapture(Hole& hole, int points) const;
    /// Counts and shows a kill that the player made or suffered.
    void CountKill(const Hole& killer, const Hole& victim, int points);
    /// Coins and gems, the daily missions, the landmark and animal achievements and the vibration.
    void RewardPlayerCapture(FallingObject& fo);
    /// Refreshes the live ranking five times a second until the end.
    void StartRanking(std::function<void()> updateRanking);
    /// Crowns the first of `ranked` and gives each hole its standing; while nobody has scored, nobody is
    /// crowned, the standings stay, and the player is listed first.
    void ShowRanking(Holes ranked) const;

    // The end

    void EndPlay(bool eaten, int position);
    void StopHoles() const;
    /// The source defaults to the end of a game on the current map.
    void PayReward(int reward, float delay = 0, std::string source = {});
    static void KeepBestScore(std::string_view modeId, float score);
    /// The game-over screen, the end-of-game achievements and the vibration.
    void ShowResults(bool eaten, int position);

    /// Without the boot scene's managers, it loads that scene and never starts.
    void OnCreate() override;

private:
    void OnStart() override;

    static Hole& MakeHole(std::string name, const engine::SceneObject& point, int playerId);
    engine::Routine KeepRanking(std::function<void()> updateRanking);
    void CollectCurrency(FallingObject& fo, CurrencyType type, int value);

    KillStreak _killStreak;
};

} // namespace game
