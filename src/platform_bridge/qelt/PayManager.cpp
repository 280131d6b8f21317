/*
 * Lists the store operations and chooses how the player leaves the game: through the store's
 * dialog, or else through panels in the scene.
 */
#include "platform_bridge/qelt/PayManager.h"

#include "engine/ui/Canvas.h"
#include "platform_bridge/qelt/extend/Sys.h"

namespace game::Qelt {

namespace {

using enum JavaResult;

constexpr Operation OPERATIONS[] = {
    {.name = "IsSupportExit", .result = Bool, .fallback = true},
    {"OpenExitGame"},
    {"IsMoreGameBtn", Bool},
    {"OpenMoreGame"},
    {"OpenMarket"},
    {"OpenAppraise"},
};

} // namespace

PayBase::PayBase() : ServiceBase(OPERATIONS) {}

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    // The loop does not stop at the first match: each canvas that has the panel shows it, and
    // without one nothing happens.
    for (const auto* canvas : engine::World::FindAll<engine::ui::Canvas>(engine::Search::All)) {
        if (engine::SceneObject* panel = Extend::Sys::FindChild(canvas->Object(), "ExitPanel")) {
            panel->SetActive(true);
        }
    }
}

} // namespace game::Qelt
