#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/LiveOpsConfigs.h"

#include <functional>
#include <string_view>

namespace game {

class ChestroomKeysPanel;
class ChestroomPanel;

/// The chest room's one service, for the whole run: the keys held, which matches carry keys, and the way to
/// the room and to the small panel of keys. All of its state is in the saves and the configuration.
class ChestroomController final : public engine::Component {
public:
    /// The two keys are spelled differently, and stay so: players' saves already hold them.
    static constexpr std::string_view KEYS_KEY = "Kavrin.Optimisation.Chestroom.chestroomKeysKey";
    static constexpr std::string_view MISSING_LEVELS_KEY =
        "Kavrin.Optimization.Chestroom.missingLevelsForKey";
    static constexpr int MOST_KEYS = 3;

    static inline engine::Ref<ChestroomController> Instance;

    /// The switch is on.
    static bool IsLive();
    static const ChestroomConfig& Config();

    /// 0..3, whatever the save holds.
    static int KeysCount();
    /// Saves at once.
    static void SetKeysCount(int keys);

    /// Refuses, and changes nothing, when the keys would come to more than three.
    static void CollectKey(bool showSideUI, int qty);
    /// The next matches, as many as the configuration says, carry no keys.
    static void ChestroomKeyCollected();
    /// For the game count at a match's start.
    static bool IsChestroomKeyLevel(int level);
    static void UpdateChestroomKeySpawnCounter();
    /// Matches still to play before the next one with keys; it may go below zero.
    static int MissingLevels();

    /// `closed` runs as the room is left, also when this scene has no room.
    void ShowChestroomPanel(std::function<void()> closed);
    bool IsChestroomPanelVisible() const;
    void ShowChestroomKeysPanel();
    void HideChestroomKeysPanel();
    /// Lines the home's panel up with a button at this height of the screen, in pixels.
    void SetInSocketYPosition(float screenY);
    static void ConsumeKey();

    /// The room and the panel of the scene in front, when it has them.
    static ChestroomPanel* Panel();
    static ChestroomKeysPanel* KeysPanel();

private:
    void OnCreate() override;
};

} // namespace game
