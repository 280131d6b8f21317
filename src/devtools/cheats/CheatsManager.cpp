#include "devtools/cheats/CheatsManager.h"

#include "host/sdk/debug/DebuggerCanvas.h"
#include "match/core/BaseGameManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

namespace {

/// Faint, so that the match stays the thing to look at.
constexpr float STRIP_ALPHA = 0.75f;

struct StripButton {
    std::string_view name;
    std::string_view text;
    void (CheatsManager::*action)();
};

constexpr std::array STRIP{
    StripButton{"kill", "Kill", &CheatsManager::KillYourself},
    StripButton{"max", "Max", &CheatsManager::MaxSize},
    StripButton{"min", "Min", &CheatsManager::MinSize},
    StripButton{"finish", "Finish", &CheatsManager::FinishGame},
    StripButton{"debug", "Debug", &CheatsManager::OpenDebugScreen},
};

/// Nothing happens where no match is running, as on the home screen.
void OnRunningMatch(void (BaseGameManager::*cheat)()) {
    if (BaseGameManager::Instance) {
        (BaseGameManager::Instance.Get()->*cheat)();
    }
}

} // namespace

void CheatsManager::Build() {
    // Over the HUD, under every popup of the match.
    auto& canvas = theme::AddCanvas(Object(), "cheats", theme::HUD_ORDER + 1);
    auto& strip = theme::AddRow(canvas, "strip", 6).At(ui::BOTTOM, {0, 8});
    strip.Object().Add<ui::CanvasGroup>(STRIP_ALPHA);
    for (const StripButton& button : STRIP) {
        theme::AddButton(strip, std::string(button.name), std::string(button.text), theme::GREY)
            .Sized(88, 42)
            .Font(18)
            .OnTap(this, button.action);
    }
}

void CheatsManager::KillYourself() {
    OnRunningMatch(&BaseGameManager::KillPlayer);
}

void CheatsManager::MaxSize() {
    OnRunningMatch(&BaseGameManager::MaxPlayerSize);
}

void CheatsManager::MinSize() {
    OnRunningMatch(&BaseGameManager::MinPlayerSize);
}

void CheatsManager::FinishGame() {
    OnRunningMatch(&BaseGameManager::FinishGame);
}

void CheatsManager::OpenDebugScreen() {
    DebuggerCanvas::Instance().Open();
}

} // namespace game
