#pragma once

#include "engine/core/Color.h"
#include "foundation/wallet/Currency.h"
#include "match/core/BaseGameManager.h"
#include "match/core/BaseUIManager.h"
#include "match/core/skins/SkinParameters.h"

namespace game {

using SkinList = std::vector<const SkinParameters*>;

/// All that the rules of a match tell its screens, and ask of them. A mode's UI manager overrides what that
/// mode shows; by itself this shows nothing and never keeps the match waiting.
class MatchView : public BaseUIManager {
public:
    /// That of the running match.
    static MatchView& Current() { return static_cast<MatchView&>(*BaseInstance); }

    // Before play

    /// Puts up the loading panel for the current map and mode. `tip` is a phrase key.
    virtual void OnGameInit(const std::string& /*tip*/, int /*totalPlayerCount*/) {}
    virtual void SetLoadingProgress(float /*share*/) {}
    virtual bool IsLoadingBusy() const { return false; }
    /// The loading panel gives way to the HUD.
    virtual void OnGameStart() {}
    virtual void ShowCountdown(int /*count*/) {}
    virtual void HideCountdown() {}
    /// The holes have begun to move: the mode's clock, counters, ranking and mission progress appear.
    virtual void ShowPlayWidgets() {}

    // Markers

    virtual void AddIndicator(Hole& /*player*/, Hole& /*rival*/) {}
    virtual void AddIndicatorForMission() {}
    virtual void EnableIndicators() {}
    virtual void AddChestIndicator(engine::SceneObject& /*chest*/) {}
    virtual void CleanChestIndicator(engine::SceneObject& /*chest*/) {}
    virtual void CleanChestIndicators() {}

    // The clock

    virtual void SetTime(int /*seconds*/) {}
    /// Counts the shown time up.
    virtual void AddTime(int /*from*/, int /*to*/) {}
    virtual void AlertRemainingTime(int /*second*/) {}
    virtual void HideAlerts() {}
    /// At 0 the break opens, and the match is held until HideHalfTime.
    virtual void ShowHalfTime(int timeLeft) {
        if (timeLeft == 0) {
            HideHalfTime(true);
        }
    }

    // Scores

    virtual void SetKillCount(int /*kills*/) {}
    /// The holes still in play.
    virtual void SetPlayerCount(int /*count*/) {}
    /// How much of the map has been eaten, 0..1; and the record for that, in percent.
    virtual void SetProgression(float /*share*/) {}
    virtual void SetBest(float /*percent*/) {}
    /// Best first.
    virtual void UpdateRanking(const BaseGameManager::Holes& /*holes*/) {}
    /// Rises from the player's hole.
    virtual void ShowText(const std::string& /*text*/) {}
    virtual void ShowCurrency(int /*amount*/, CurrencyType /*type*/) {}
    virtual void ShowLevelUp(engine::Color /*color*/, bool /*isMaxLevel*/) {}
    virtual void ShowKill(engine::Color /*victimColor*/, int /*kills*/, int /*streak*/, int /*points*/) {}

    // Death and the end

    virtual bool IsDeathPanelShowing() const { return false; }
    virtual void SetKiller(const Hole& /*killer*/) {}
    /// The final ranking, before the reward is paid.
    virtual void SetLeaderboard(const BaseGameManager::Holes& /*holes*/) {}
    virtual void SetFinalShare(float /*share*/, engine::Color /*skinColor*/) {}
    /// Shows the game-over screen, which leads on to the way home. `position` counts from 0.
    virtual void OnGameEnd(bool /*eaten*/, int /*position*/) {
        After(1, [this] { CALLBACK_BUTTON_ReloadGame(); });
    }
};

} // namespace game
