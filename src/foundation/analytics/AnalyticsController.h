#pragma once

#include "engine/scene/SingletonMB.h"

#include <cstdint>
#include <span>
#include <string>

namespace game {

/// Sends the match and screen events, and names the ad position of each rewarded video. Reached as
/// KavrinServiceLocator::Analytics.
class AnalyticsController : public engine::SingletonMB<AnalyticsController> {
public:
    static constexpr const char* RV_Extra_Time = "fast_mfzs";
    static constexpr const char* RV_Half_Time_Boost = "pass_mfzs";
    static constexpr const char* RV_Half_Time_PowerUp = "pass_mfzs";
    static constexpr const char* RV_Revive_Bigger = "revive_video";
    static constexpr const char* RV_Revive_PowerUp = "revive_video";
    static constexpr const char* RV_Get_Revenge = "revive_video";
    static constexpr const char* RV_Double_XP = "double_mfzs";
    static constexpr const char* RV_GlobalLeaderboardDouble_XP = "double_mfzs";
    static constexpr const char* RV_Fill_Daily_Reward = "double_mfzs";
    static constexpr const char* RV_Double_Daily_Reward = "double_mfzs";
    static constexpr const char* RV_Double_OfflineRewards = "double_mfzs";
    static constexpr const char* RV_Mission_Rewawd_Double = "double_mfzs";
    static constexpr const char* RV_EndLevelStatDouble = "double_mfzs";
    static constexpr const char* RV_Get_Game_Mode = "level_win_mfzs";
    static constexpr const char* RV_Play_Special_Map = "level_win_mfzs";
    static constexpr const char* RV_Play_Special_Map_V2 = "level_win_mfzs";
    static constexpr const char* RV_Play_Special_Mode = "level_win_mfzs";
    static constexpr const char* RV_Play_Bigger = "level_fail_mfzs";
    static constexpr const char* RV_BellyUnlock = "level_fail_mfzs";
    static constexpr const char* RV_SkipMission = "SkipMission";
    static constexpr const char* RV_UnlockSkin = "skin_mfzs";
    static constexpr const char* RV_Chestroom_MoreKeys = "mission_mfzs";
    static constexpr const char* RV_Double_Gold = "double_gold";

    /// Also adds one to the saved game count.
    void GameStart();
    /// The skin, the deaths and the objects eaten come from the MatchReportPort.
    void GameEnd(bool win, int score, int kills, int position, std::span<const int> durationForUpdates = {});
    void MainView();
    /// Goes to the publisher's statistics only.
    void RVButtonDisplayed(std::string_view position);
    /// `index` is the skin's name.
    void LogBuySkin(const std::string& index, const std::string& currencyType, double amount);
    // `level` is the player's rank, `gameType` the mode's id.
    void ExtraTimeTriggered(float score, int kills, int level, const std::string& gameType);
    void HalfTimeTriggered(float score, int kills, int level, const std::string& gameType);
    void RevengeUsed(float score, int kills, int level, const std::string& gameType);
    void PileUpShown(double massCollected, double totalBefore, double totalAfter, bool rvUsed,
                     bool skinUnlocked);
    void GameModeClicked(const std::string& mode, const std::string& previousMode);
    static void RemoteConfigCompleted(const std::string& description, std::int64_t responseCode,
                                      bool hasCache, bool timeout);

private:
    void OnCreate() override;
};

} // namespace game
