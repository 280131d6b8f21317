#pragma once

#include "host/sdk/debug/DebugScreen.h"

#include <memory>

namespace game {

/// The SDK's debug screen: a tab for each page, over everything else. It survives scene loads.
class DebuggerCanvas : public engine::Component {
public:
    /// Made, closed, on first use.
    static DebuggerCanvas& Instance();

    void AddPage(std::unique_ptr<CustomDebugger> page);
    /// On the first page.
    void Open();
    void Close();

private:
    void Build() override;
    void Show(CustomDebugger& page);
    void AddTabs(engine::SceneObject& parent, const CustomDebugger& shown);

    static inline engine::Ref<DebuggerCanvas> _instance;

    std::vector<std::unique_ptr<CustomDebugger>> _pages;
    /// Made afresh for each page shown; none while closed.
    engine::Ref<engine::SceneObject> _view;
};

} // namespace game
