/*
 * Switches to the special mode before the match starts and watches whether the start goes through.
 * `start` runs from the loading screen's callback, and only then does a routine on the owner begin
 * to wait for a refusal.
 */
#include "liveops/special_mode/SpecialModeStart.h"

#include "engine/motion/Routine.h"
#include "foundation/modes/GameModeManager.h"
#include "home/HomeManager.h"
#include "home/ports/FastLoadingPort.h"

namespace game {

using namespace engine;

namespace {

Routine PutBackIfRefused(const GameModeParameters& before, std::function<void()> refused) {
    // A start that loads ends this with the home.
    co_await Until(IsStartRefused);
    GameModeManager::Instance->SetCurrentMode(before);
    if (refused) {
        refused();
    }
}

} // namespace

bool IsStartRefused() {
    // True without a home as well, so an owner that outlived the home would have the old mode put
    // back.
    return !HomeManager::Instance || !HomeManager::Instance->IsCommitted();
}

void StartSpecialMatch(Component& owner, const SpecialMode& mode, std::function<void()> start,
                       std::function<void()> refused) {
    GameModeManager& modes = *GameModeManager::Instance;
    // Read before the switch, as this is the mode to return to.
    const GameModeParameters& before = modes.CurrentMode();
    modes.SetLastMode(mode.modeId);
    // The mode is chosen already, and the loading screen shows it.
    FastLoadingPort::Get().StartMatch(
        [] {},
        [watcher = Ref(owner), &before, start = std::move(start), refused = std::move(refused)] {
            start();
            if (watcher) {
                watcher->StartRoutine(PutBackIfRefused(before, refused));
            }
        });
}

} // namespace game
