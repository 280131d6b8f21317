/*
 * Adds three pages to the debug screen, one of which opens a cohort window that is built up front
 * and handed to the page's callbacks as a Ref.
 */
#include "app/scenes/Scenes.h"

#include "devtools/cheats/CheatDebugPanel.h"
#include "devtools/cohorts/ABTestSwitcherWindow.h"
#include "devtools/tools/DeveloperToolsPage.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "host/OverlayOrder.h"
#include "host/sdk/DalvunaManager.h"
#include "host/sdk/debug/DebuggerCanvas.h"

namespace game {

namespace {

/// Over the debug screen, which stays open beneath it.
ABTestSwitcherWindow& AddCohortWindow() {
    // Hung under the persistent scene, so the window outlasts changes of scene as the page holding
    // its Ref does.
    auto& canvas =
        theme::AddCanvas(engine::World::PersistentScene().Root(), "cohorts", overlay::DEBUGGER_ORDER + 1);
    auto& window = canvas.Object().AddChild<ABTestSwitcherWindow>("abtests");
    window.GetRect().Fill();
    return window;
}

/// The window is switched off while hidden, where its Instance cannot find it.
DebugPage::Setup CohortRows(engine::Ref<ABTestSwitcherWindow> window) {
    // Each lambda copies the Ref, because a button press comes long after this function has
    // returned.
    return [window](DebugScreen& screen) {
        screen.CreateHeader("A/B tests");
        screen.CreateLabel([] { return "This start: " + DalvunaManager::PlayerCohort(); }, "playing");
        screen.CreateLabel(
            [] {
                // An empty cohort means none is forced, and the row then reads "From the next
                // start: by chance".
                const std::string forced = ABTestController::Cohort();
                return "From the next start: " + (forced.empty() ? std::string("by chance") : forced);
            },
            "forced");
        screen.CreateButton("Cohort window", [window] {
            if (window) {
                window->Show();
            }
        });
        if (window) {
            // What the window forced shows here once it has gone.
            window->OnHide.Connect(&screen, [&screen] { screen.Refresh(); });
        }
    };
}

} // namespace

// Call this once a run: each call builds another cohort window and adds the three pages again.
void AddDevTools() {
    CheatDebugPanel::RestoreLanguage();
    DebuggerCanvas& debugger = DebuggerCanvas::Instance();
    debugger.AddPage(std::make_unique<CheatDebugPanel>());
    debugger.AddPage(std::make_unique<DebugPage>("Cohorts", 1, CohortRows(AddCohortWindow())));
    debugger.AddPage(std::make_unique<DeveloperToolsPage>());
}

} // namespace game
