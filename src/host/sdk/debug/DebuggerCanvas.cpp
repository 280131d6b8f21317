/*
 * Keeps a sorted list of pages and builds a fresh view for whichever one is shown. Tapping a tab
 * calls Show, which destroys the old view, draws the frame and tabs, and lets the page fill a new
 * DebugScreen. Pages outlive the views, so anything a page must remember between showings belongs
 * in the page or in a service. The two built-in pages read their figures and messages from the
 * SDK's other classes.
 */
#include "host/sdk/debug/DebuggerCanvas.h"

#include "engine/scene/World.h"
#include "host/OverlayOrder.h"
#include "host/sdk/AnalyticsSessionManager.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "host/sdk/DalvunaManager.h"
#include "host/sdk/debug/LogTracker.h"
#include "ui_toolkit/theme/Theme.h"

#include <ranges>

namespace game {

namespace {

/// In letters of a title: the share of the row that the shortest tab takes.
constexpr float MIN_TAB_SHARE = 5;

class StatusPage : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Status"; }
    int GetOrderIndex() const override { return 100; }

    // The labels take functions and not finished strings, so the values are read each time the
    // page is shown.
    void SetupScreen(DebugScreen& screen) override {
        screen.CreateHeader("Configuration");
        screen.CreateLabel([] { return "Cohort: " + DalvunaManager::PlayerCohort(); }, "cohort");
        screen.CreateLabel(
            [] { return fmt::format("Cached earlier: {}", DalvunaManager::HasCache() ? "yes" : "no"); });
        screen.CreateHeader("Counters");
        screen.CreateLabel([] { return fmt::format("Games: {}", AnalyticsStorageHelper::GetGameCount()); });
        screen.CreateLabel(
            [] { return fmt::format("Sessions: {}", AnalyticsSessionManager::SessionCount()); });
        screen.CreateLabel(
            [] { return fmt::format("Launches: {}", AnalyticsStorageHelper::GetAppLaunchCount()); });
    }
};

class LogPage : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Log"; }
    int GetOrderIndex() const override { return 101; }

    void SetupScreen(DebugScreen& screen) override {
        screen.CreateHeader("Warnings and errors");
        // Holding the screen by reference works because the button lives on that same screen and
        // goes with it.
        screen.CreateButton("Refresh", [&screen] { screen.Refresh(); });
        screen.CreateButton("Clear", [&screen] {
            if (LogTracker::Exists()) {
                LogTracker::Get().Clear();
            }
            // Without this the label would go on showing the messages just cleared.
            screen.Refresh();
        });
        screen.CreateLabel(NewestFirst);
    }

private:
    static std::string NewestFirst() {
        // The tracker hands out its messages oldest first, hence the reversed loop. Without a
        // tracker the list is empty and the page says there are none.
        const auto messages = LogTracker::Exists() ? LogTracker::Get().Messages() : std::vector<LogMessage>();
        std::string text;
        for (const LogMessage& message : messages | std::views::reverse) {
            // LogTracker drops what lies below Warning, so two words are enough here.
            const char* kind = message.LogType == engine::LogLevel::Error ? "Error" : "Warning";
            text += fmt::format("{} {}: {}\n\n", message.Time, kind, message.Condition);
        }
        return text.empty() ? "None so far." : text;
    }
};

} // namespace

DebuggerCanvas& DebuggerCanvas::Instance() {
    if (!_instance) {
        auto& canvas =
            theme::AddCanvas(engine::World::PersistentScene().Root(), "debugger", overlay::DEBUGGER_ORDER);
        _instance = canvas.Object().Add<DebuggerCanvas>();
    }
    return *_instance;
}

void DebuggerCanvas::Build() {
    AddPage(std::make_unique<StatusPage>());
    AddPage(std::make_unique<LogPage>());
}

// Stable, so pages with the same index stay in the order they were added: one with index 20 goes
// before the built-in 100 and 101. Sorting moves the pointers and not the pages, which keeps the
// addresses held by the tabs valid. A view that is already open gains no tab until the next Show.
void DebuggerCanvas::AddPage(std::unique_ptr<CustomDebugger> page) {
    _pages.push_back(std::move(page));
    std::ranges::stable_sort(_pages, {}, &CustomDebugger::GetOrderIndex);
}

// Needs at least one page in the list, which Build sees to.
void DebuggerCanvas::Open() {
    Show(*_pages.front());
}

void DebuggerCanvas::Close() {
    // The reference is emptied before the view is destroyed, and a second Close finds nothing to
    // do.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->SetActive(false);
        view->Destroy();
    }
}

// The old view goes first, so there is never more than one. The page itself belongs to the list
// and not to the view, so it is still there after Close.
void DebuggerCanvas::Show(CustomDebugger& page) {
    Close();
    _view = theme::AddBackdrop(Object(), "view").Object();
    theme::AddWorldText(*_view, "title", "Debug", 36).At(ui::TOP_LEFT, {24, -20});
    theme::AddCloseButton(*_view).At(ui::TOP_RIGHT, {-16, -16}).OnTap(this, &DebuggerCanvas::Close);
    AddTabs(*_view, page);
    auto& panel = theme::AddPanel(*_view, "panel").Fill({16, 152, 16, 16});
    auto& scroll = theme::AddScroll(panel, "page", ui::VERTICAL, 8, {16, 8}).Fill({0, 8, 0, 16});
    page.SetupScreen(scroll.GetContent().Object().Add<DebugScreen>());
}

// By length, "Status" takes a share of 6, while "Log" has 3 letters and is raised to 5. The tab of
// the shown page is found by address, so two pages with the same title are still told apart.
void DebuggerCanvas::AddTabs(engine::SceneObject& parent, const CustomDebugger& shown) {
    auto& tabs = theme::AddRow(parent, "tabs", 8).FillWidth(16).Tall(52).At(ui::TOP, {0, -88});
    for (const auto& page : _pages) {
        // Each tab's share of the row follows its title, so that a long one fits beside short ones.
        const float share = std::max<float>(MIN_TAB_SHARE, static_cast<float>(page->GetTitle().size()));
        theme::AddButton(tabs, page->GetTitle(), page->GetTitle(),
                         page.get() == &shown ? theme::GOLD : theme::GREY)
            .Tall(52)
            .Flexible(share)
            .Font(20)
            .OnTap(this, [this, chosen = page.get()] { Show(*chosen); });
    }
}

} // namespace game
