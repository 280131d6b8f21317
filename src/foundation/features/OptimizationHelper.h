#pragma once

/// Gates that open when a feature is switched on and the player has played enough games for it.
namespace game::OptimizationHelper {

/// Whether the game count has reached `games`.
bool HasPlayed(int games);

bool IsStarRoadEnabled();
/// Ranks unlock characters, in place of the older ways to win a skin.
bool IsCharactersUnlockingEnabled();
bool IsUpgradablePowerupsEnabled();
bool IsMainMenuV2Enabled();
bool IsWorldShopEnabled();
/// Also closed while the seasonal event's map is being played.
bool IsGlobalLeaderboardEnabled();
bool IsLocalNotificationEnabled();
bool IsDailyMissionsEnabled();
bool IsAdaptiveBotCountEnabled();
bool IsAdaptiveBotSizeEnabled();
bool IsAdaptiveAggressivityEnabled();
bool IsHalfTimeSpinEnabled();
bool IsMissions2Enabled();
bool IsEndOfLevelStatsEnabled();
bool IsEmphasizeKillsEnabled();

/// Whether an offer that comes back every few games takes this one: the game `first`, then every `interval`
/// games after it (a multiple of a negative interval is one of its opposite); an interval of 0 offers at
/// `first` alone.
bool IsOfferGame(int gameCount, int first, int interval);

/// The nearest multiple of `toNear`, halves going to the even one; 0 when `toNear` is 0.
int RoundOff(int i, int toNear);

} // namespace game::OptimizationHelper
