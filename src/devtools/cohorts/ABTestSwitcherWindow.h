#pragma once

#include "devtools/cheats/CheatPanel.h"
#include "devtools/cohorts/ABTestScrollView.h"
#include "ui_toolkit/panels/View.h"

namespace game {

/// The developers' window for remote-configuration cohorts: whether the configuration loaded, the cohort
/// forced on this device, a page for each A/B test with a button for each cohort, and three cheat rows (RANK,
/// GOLD, SKINS). For players it removes itself as soon as its scene starts; for developers it stays, hidden,
/// until the debug screen shows it.
class ABTestSwitcherWindow : public View<ABTestSwitcherWindow> {
public:
    void Show(std::string callerFilePath);
    void Show() override { Show(std::string()); }
    void CloseClick() { Hide(); }
    void GoLeft();
    void GoRight();

    int Index() const { return _index; }
    const std::vector<engine::Ref<ABTestScrollView>>& Screens() const { return _screens; }
    const std::vector<engine::Ref<CheatPanel>>& Cheats() const { return _cheats; }
    const std::string& LoadStatus() const { return _configLoadedText->Text(); }
    engine::Color LoadStatusColor() const { return _configLoaded->GetColor(); }
    const std::string& DebugUUID() const { return _debugUUID->Text(); }
    const std::string& TestName() const { return _testName->Text(); }

private:
    void Build() override;
    void OnStart() override;
    void BuildStatus(engine::SceneObject& card);
    void BuildPager(engine::SceneObject& card);
    void ShowStatus();
    void ShowForced();
    void Initialize();
    void UpdatePanels();
    void SetupCheats();
    CheatPanel& AddCheat(std::string name, std::function<void()> minus, std::function<void()> plus,
                         std::function<double()> amount);

    engine::Ref<ui::Image> _configLoaded;
    engine::Ref<ui::Label> _configLoadedText;
    engine::Ref<ui::Label> _debugUUID;
    engine::Ref<ui::Label> _testName;
    engine::Ref<ui::Rect> _pages;
    engine::Ref<ui::Label> _pageNumber;
    engine::Ref<ui::Stack> _cheatScreen;
    std::vector<engine::Ref<ABTestScrollView>> _screens;
    std::vector<engine::Ref<CheatPanel>> _cheats;
    int _index = 0;
    bool _initialized = false;
};

} // namespace game
