#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine::ui {
class Grid;
class Label;
} // namespace engine::ui

namespace game {

/// One page of the debug screen, which its CustomDebugger fills from the top down. Its object is a column.
class DebugScreen : public engine::Component {
public:
    using TextSource = std::function<std::string()>;

    /// Starts a section.
    void CreateHeader(std::string text);
    /// Buttons that follow one another share rows. The widget is named like its title.
    void CreateButton(const std::string& title, std::function<void()> action);
    /// Its widget is named `name`, so that a script can read it.
    void CreateLabel(TextSource text, std::string name = "label");
    /// Reads every label's text again.
    void Refresh();

private:
    struct LiveLabel {
        engine::Ref<engine::ui::Label> label;
        TextSource text;
    };

    std::vector<LiveLabel> _labels;
    /// Where the next button goes, unless something else has come since the last.
    engine::Ref<engine::ui::Grid> _buttons;
};

/// A page that the game adds to the debug screen, with DebuggerCanvas::AddPage.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    virtual std::string GetTitle() const = 0;
    /// Lower comes first; the SDK's own pages start at 100.
    virtual int GetOrderIndex() const = 0;
    /// Called each time the page is shown. The screen lives as long as the buttons and labels made on it.
    virtual void SetupScreen(DebugScreen& screen) = 0;
};

/// A page made of a function, for a feature whose rows need no class of their own:
///
///     DebuggerCanvas::Instance().AddPage(std::make_unique<DebugPage>("Maps", 20, [](DebugScreen& screen) {
///         screen.CreateHeader("Next map");
///         screen.CreateButton("Mall", [] { MapManager::PrepareNextMap("Mall"); });
///     }));
class DebugPage final : public CustomDebugger {
public:
    using Setup = std::function<void(DebugScreen& screen)>;

    DebugPage(std::string title, int order, Setup setup)
        : _title(std::move(title)), _order(order), _setup(std::move(setup)) {}

    std::string GetTitle() const override { return _title; }
    int GetOrderIndex() const override { return _order; }
    void SetupScreen(DebugScreen& screen) override { _setup(screen); }

private:
    std::string _title;
    int _order;
    Setup _setup;
};

} // namespace game
