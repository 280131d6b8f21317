/*
 * Sets the home up on arrival and turns play requests into a scene load. Free requests pass
 * AcceptsPlay or are dropped, and paid ones wait in the AwaitGuard coroutine. Both meet in
 * LaunchGame, which asks FlightModeController, and RealStartGame then records the game and loads
 * the scene. The rank bar is a separate strand: UpdateRankBar and AddXpExternal note the rank,
 * cash the XP in and let ShowRankChange pick the animation.
 */
#include "home/HomeManager.h"

#include "foundation/ads/AdManager.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/offline/FlightModeController.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/services/App.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/modes/HomeModes.h"
#include "home/play/HomePlay.h"
#include "home/ports/ArrivalPorts.h"
#include "home/ports/RankBarPort.h"
#include "home/rank/HomeLevel.h"
#include "home/stage/HomeHole.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/CharactersPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/core/skins/SkinManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float PROMO_DELAY = 1;

// Falls back to the first skin when the current choice yields none, so Skins must not be empty.
const SkinParameters& CurrentLook() {
    const SkinManager& skins = *SkinManager::Instance;
    const SkinParameters* look = OptimizationHelper::IsStarRoadEnabled()
                                     ? CharactersPort::Get().GetCurrentSelectedCharacter()
                                     : skins.GetSkinWithIndex(App::Instance->currentSkinIndex);
    return look ? *look : skins.Skins.front();
}

} // namespace

void HomeManager::OnCreate() {
    Instance = this;
    if (references.level && Configs().generalConfig.DisableRank) {
        references.level->SetVisible(false);
    }
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

void HomeManager::OnStart() {
    // Drawn first, so that the rank shows even while InitializeLevel has to wait for the daily
    // rewards to close.
    UpdateRankBar();
    if (DailyRewardsPort::Get().IsShowing()) {
        DailyRewardsPort::OnClosing.Connect(this, &HomeManager::ShowPopups);
    } else {
        InitializeLevel();
    }
    InitializePlay();
    InitializeHole();
    KavrinServiceLocator::Ads->ShowGDPRBanner();
    KavrinServiceLocator::Analytics->MainView();
    _guard = Deadline(GUARD_SECONDS, TimeBase::Unscaled);
    // The exchange clears the request, so it starts one match only. It goes straight to LaunchGame
    // and does not wait for the guard set just above.
    if (std::exchange(App::Instance->revenge, false)) {
        App::Instance->enableBigStart = true;
        LaunchGame();
    }
}

void HomeManager::ShowPopups() {
    // One closing is enough: left connected, a later one would run InitializeLevel again.
    DailyRewardsPort::OnClosing.Disconnect(this);
    InitializeLevel();
}

void HomeManager::InitializeLevel() {
    if (Configs().generalConfig.IsAnyDailyFeatureEnabled()) {
        ServiceLocator::ShowSquarePromo(PROMO_DELAY);
    }
    if (FeatureManager::Config().OfflineEarnings) {
        OfflineRewardsPort::Get().Initialize();
    }
    // The promo and the offline earnings do not depend on ranks, so they come before this return.
    if (Configs().generalConfig.DisableRank) {
        return;
    }
    UpdateRankBar();
    if (RankBarPort::Get().XpReward() > 0) {
        KavrinServiceLocator::Ads->ShowRater();
    }
}

void HomeManager::InitializePlay() {
    references.play->SetGameMode(GameModeManager::Instance->CurrentMode());
    references.play->UpdateBestScore();
}

void HomeManager::InitializeHole() {
    references.hole->SetSkin(CurrentLook());
    references.hole->PlaySkinFX();
}

void HomeManager::OnChangeSkin() {
    references.hole->SetSkin(CurrentLook());
    PlayerData::Instance().skin = App::Instance->currentSkinIndex;
    PlayerData::Instance().SaveData();
}

void HomeManager::OnChangeGameMode() {
    InitializePlay();
    PlayerData::Instance().lastMode = GameModeManager::Instance->CurrentMode().id;
    PlayerData::Instance().SaveData();
}

void HomeManager::Play(bool /*forcePirateMap*/) {
    PlaySpecialMode(GameModeManager::Instance->CurrentMode());
}

void HomeManager::PlaySpecialMode(const GameModeParameters& mode) {
    if (AcceptsPlay()) {
        // A revenge or PlayBigger sets this on the shared App, so a plain game has to clear it.
        App::Instance->enableBigStart = false;
        LaunchGame(mode);
    }
}

void HomeManager::BonusPlayButtonClick() {
    GameModeManager::Instance->EventPreviousMode = &GameModeManager::Instance->CurrentMode();
    Play();
}

void HomeManager::PlayPaid() {
    LaunchWhenGuardEnds([] { App::Instance->enableBigStart = false; });
}

void HomeManager::PlayBigger() {
    LaunchWhenGuardEnds([] {
        App::Instance->enableBigStart = true;
        PowerUpManager::ActivatePowerUp();
    });
}

void HomeManager::PlayWithAvailablePowerUp() {
    LaunchWhenGuardEnds([] {
        // With V2 enabled the chosen power-up moves into starter and None takes its place, so that
        // it serves one match. Otherwise StartWithPowerup is left untouched and the available one
        // is used.
        if (*PowerUpManager::StartWithPowerup != PowerUpType::None && HoleBellyPort::Get().IsV2Enabled()) {
            PowerUpManager::starter = std::exchange(*PowerUpManager::StartWithPowerup, PowerUpType::None);
        } else {
            PowerUpManager::CurrentPowerUp = *PowerUpManager::AvailablePoweUp;
        }
    });
}

void HomeManager::LaunchWhenGuardEnds(std::function<void()> prepare) {
    if (!IsCommitted()) {
        _paidRequest = StartRoutine(AwaitGuard(std::move(prepare)));
    }
}

// The function is taken by value so that the coroutine's frame owns it, since the caller returns
// while this still waits. It runs once the guard is over, just before the launch. LaunchGame then
// reads the current mode, so a mode changed during the wait counts. A request made 0.5 s after the
// guard was set waits another 1.5 s.
Routine HomeManager::AwaitGuard(std::function<void()> prepare) {
    co_await Until([this] { return _guard.HasPassed(); });
    prepare();
    LaunchGame();
}

void HomeManager::LaunchGame() {
    LaunchGame(GameModeManager::Instance->CurrentMode());
}

void HomeManager::LaunchGame(const GameModeParameters& mode) {
    // _leaving is set inside the callback, so if the gate does not run it, the home still takes
    // requests.
    FlightModeController::Instance->TryStartGame([&] { RealStartGame(mode); });
}

void HomeManager::RealStartGame(const GameModeParameters& mode) {
    _leaving = true;
    GameStateController::Instance()->SetCurrentState(GameState::Loading);
    AchievementsPort::Get().ResetTemporaryData();
    PlayerData& player = PlayerData::Instance();
    ++player.CurrentSessionPlayedGamesCount;
    player.lastMap = MapManager::Instance->CurrentMap().id;
    player.SaveData();
    ServiceLocator::HideSquarePromo();
    // The exchange spends ToReset, so one request for a reset affects one load.
    SceneLoader::LoadScene(mode.gameScene, LoadMode::Single,
                           std::exchange(MapManager::Instance->ToReset, false));
}

void HomeManager::DisplayHomeUI(bool state) {
    if (!IsClassic()) {
        return;
    }
    references.hole->DisplayWithAnimation(state);
    references.level->DisplayWithAnimation(state);
    references.modes->DisplayWithAnimation(state);
    HomeUIDisplayed.Fire(state);
    references.play->SetVisible(state);
    SetActiveIfPresent(references.pseudo, state);
    SetActiveIfPresent(references.bellyButton, state);
    // With the feature off the button is not touched, so showing the home cannot bring it up.
    if (FeatureManager::Config().DailyRewards) {
        SetActiveIfPresent(references.dailyButton, state);
    }
    if (FeatureManager::Config().Achievements) {
        SetActiveIfPresent(references.achievementsPanel, state);
    }
    state ? ServiceLocator::ShowSquarePromo() : ServiceLocator::HideSquarePromo();
    state ? references.hole->PlaySkinFX() : references.hole->StopSkinFX();
}

void HomeManager::UpdateRankBar() {
    RankBarPort& ranks = RankBarPort::Get();
    const int reward = ranks.XpReward();
    // A bar that is counting a reward up would otherwise jump to its end.
    if (!IsClassic() || (reward <= 0 && references.level->IsFilling())) {
        return;
    }
    // The bar is first drawn as it stood before the reward. This rank has to be read before
    // CashInXpReward, because ShowRankChange reads the cached rank again afterwards and compares
    // the two.
    const int rank = RanksPort::Get().CachedRank();
    if (ranks.IsMaxRank(rank)) {
        references.level->SetRankMax(ranks.GetRankParameters(rank));
    } else {
        references.level->SetRank(ranks.CachedXp(), ranks.GetRankParameters(rank));
    }
    if (reward > 0) {
        references.level->SetReward(reward);
        ranks.CashInXpReward();
        ShowRankChange(rank);
    }
}

void HomeManager::AddXpExternal(int amount, const std::string& source) {
    const int rank = RanksPort::Get().CachedRank();
    RanksPort::Get().AddXpReward(amount, source, 0);
    RankBarPort::Get().CashInXpReward();
    // The XP is paid in either home, but only the classic one has a bar to show it.
    if (IsClassic()) {
        references.level->SetReward(amount);
        ShowRankChange(rank);
    }
}

// Compares the rank before the cashing with the cached one now. If 10 were the highest, staying at
// 10 would show the maximum, 6 to 6 would update the bar, 9 to 10 would play the rise to the
// maximum and 6 to 7 a plain rise. The highest rank is tested first, or an unchanged 10 would be
// handled as an ordinary update.
void HomeManager::ShowRankChange(int rankBefore) {
    const RankBarPort& ranks = RankBarPort::Get();
    const int rank = RanksPort::Get().CachedRank();
    HomeLevel& level = *references.level;
    if (ranks.IsMaxRank(rankBefore)) {
        level.SetRankMax(ranks.GetRankParameters(rankBefore));
    } else if (rank == rankBefore) {
        level.UpdateRank(ranks.CachedXp(), ranks.GetRankParameters(rank));
    } else if (ranks.IsMaxRank(rank)) {
        level.LevelUpMaxRank(ranks.GetRankParameters(rank - 1), ranks.GetRankParameters(rank));
    } else {
        level.LevelUpRank(ranks.GetRankParameters(rank - 1), ranks.GetRankParameters(rank));
    }
}

} // namespace game
