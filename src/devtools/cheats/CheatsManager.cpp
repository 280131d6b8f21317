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

} // namespace

void CheatsManager::Build() {
    // Over the HUD, under every popup of the match.
    auto& canvas = theme::AddCanvas(Object(), "cheats", theme::HUD_ORDER + 1);
    auto& strip = theme::AddRow(canvas, "strip", 6).At(ui::BOTTOM, {0, 8});
    strip.Object().Add<ui::CanvasGroup>(STRIP_ALPHA);
    for (const StripButton& button : STRIP) {
        theme::AddButton(strip, std::string(button.name), std::string(button.text), theme::GREY)
            .Sized(84, 40)
            .Font(16)
            .OnTap(this, button.action);
    }
}

void CheatsManager::KillYourself() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->KillPlayer();
    }
}

void CheatsManager::MaxSize() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->MaxPlayerSize();
    }
}

void CheatsManager::MinSize() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->MinPlayerSize();
    }
}

void CheatsManager::FinishGame() {
    if (BaseGameManager::Instance) {
        BaseGameManager::Instance->FinishGame();
    }
}

void CheatsManager::OpenDebugScreen() {
    DebuggerCanvas::Instance().Open();
}

} // namespace game
