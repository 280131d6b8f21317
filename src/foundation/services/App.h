#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace game {

/// The flags that live for one run of the game. At its start it restores the last skin and map.
class App : public engine::Component {
public:
    struct ABTests {
        bool StartBigger = false;
    };
    struct DebugMode {
        bool ShowAllSkins = false;
    };

    /// Empty when a scene was opened without the boot scene.
    static inline engine::Ref<App> Instance;

    static bool CheckCheatCode(std::string_view /*code*/) { return false; }
    /// For when the configuration has settled: the default switches always give the timed mode.
    static void RestoreLastMode();

    ABTests AbTests;
    DebugMode DebugParameters;
    int currentSkinIndex = 0;
    /// The home shows a new-skin notice and clears this.
    bool hasUnlockedSkin = false;
    /// The next match starts with the Bigger power-up.
    bool enableBigStart = false;
    /// The home starts the next match at once, with a big start.
    bool revenge = false;
    int EventConsecutivePlays = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Before the home, which prepares the next map from what is restored here.
    int StartOrder() const override { return -100; }
};

} // namespace game
