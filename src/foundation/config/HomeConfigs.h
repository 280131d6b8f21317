#pragma once

namespace game {

struct MainMenuV2Config {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    /// Whether the home may open these pages by itself.
    bool CharactersUnlockingAutoNavigation = true;
    bool WorldsAutoNavigation = true;
};

struct RebornMainScreenConfig {
    int Version = 0;
    int StartBiggerFirstTimeAppearance = 3;

    bool IsEnable() const { return Version > 1; }
};

/// Levels here are game counts.
struct BubbleRewardConfig {
    bool IsActive = false;
    int FirstTimeAppearLevel = 2;
    int AppearLevelInterval = 4;
    int XpAmount = 100;
};

struct InactivityScreenConfig {
    bool IsEnabled = false;
    /// Seconds.
    float ShowDelay = 6;
};

struct GameModeFTUEConfig {
    bool IsActive = false;
    /// The game count from which the tutorial may show.
    int Level = 5;
};

struct EndlessModeConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 3;
};

} // namespace game
