#pragma once

#include "engine/core/Color.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameModeParameters {
    std::string id;
    engine::Sprite icon;
    engine::Color color;
    bool hasBestScore = false;
    /// "{0}" stands for the word "best", "{1}" for the score.
    std::string scoreFormat;
    bool showInPopup = false;
    /// Phrase keys.
    std::string title;
    std::string description;
    std::string loadingTitle;
    std::string loadingDescription;
    std::string gameScene;
};

/// The match modes and which of them is next. Lives for the whole run, so pointers to modes stay good.
class GameModeManager : public engine::Component {
public:
    static constexpr std::string_view TIMER = "Timer";
    static constexpr std::string_view SPEED_RUN = "SpeedRun";
    static constexpr std::string_view BATTLE_ROYALE = "BattleRoyale";
    static constexpr std::string_view EVENT = "Event";

    static inline engine::Ref<GameModeManager> Instance;

    GameModeManager();

    /// The mode to go back to after an event match, if any.
    const GameModeParameters* EventPreviousMode = nullptr;

    const std::vector<GameModeParameters>& GameModes() const { return _gameModes; }
    const GameModeParameters& DefaultMode() const { return _gameModes.front(); }
    /// The default mode for an unknown id.
    const GameModeParameters& GetModeWithId(std::string_view id) const;

    /// Of the next or running match.
    const GameModeParameters& CurrentMode() const { return *_currentMode; }
    void SetCurrentMode(const GameModeParameters& mode) { _currentMode = &mode; }
    void SetLastMode(std::string_view id) { SetCurrentMode(GetModeWithId(id)); }

    bool IsModeTimer() const { return _currentMode->id == TIMER; }
    bool IsModeSpeedRun() const { return _currentMode->id == SPEED_RUN; }
    bool IsModeBattleRoyale() const { return _currentMode->id == BATTLE_ROYALE; }
    bool IsModeEvent() const { return _currentMode->id == EVENT; }

private:
    void OnCreate() override;

    std::vector<GameModeParameters> _gameModes;
    const GameModeParameters* _currentMode;
};

} // namespace game
