#pragma once

#include "host/sdk/debug/DebugScreen.h"

namespace game {

/// The debug screen's page of small tools: the next map, a distance to the camera, the level designers' and
/// font makers' commands, the second belly's and the special map offer's commands, and values read by name.
/// It is added with the developer tools only.
class DeveloperToolsPage : public CustomDebugger {
public:
    static constexpr int ORDER = 2;

    std::string GetTitle() const override { return "Tools"; }
    int GetOrderIndex() const override { return ORDER; }
    void SetupScreen(DebugScreen& screen) override;

private:
    static void AddMapRows(DebugScreen& screen);
    static void AddCameraRows(DebugScreen& screen);
    static void AddObjectRows(DebugScreen& screen);
    static void AddEditorRows(DebugScreen& screen);
    static void AddFontRows(DebugScreen& screen);
    static void AddBellyRows(DebugScreen& screen);
    static void AddOfferRows(DebugScreen& screen);
    static void AddValueRows(DebugScreen& screen);
};

} // namespace game
