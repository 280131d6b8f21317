/*
 * Creates windows on demand, keeps them in a pool and shows them again from there, and runs the
 * exit panel behind the back key. Opening goes through Create, which searches the pool before it
 * makes anything, and then through Present. Closing only hides a window, so its object stays in
 * the pool until Refresh or until its reference is empty.
 */
#include "home/windows/WindowsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "foundation/localization/LocalizationManager.h"
#include "host/java/JavaSide.h"
#include "host/sdk/PrivacySettings.h"
#include "match/core/BaseGameManager.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "platform_bridge/SDKManager.h"
#include "platform_bridge/qelt/PayManager.h"
#include "platform_bridge/qelt/ToolManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

/// The back key works everywhere, loading screens included.
constexpr int EXIT_ORDER = theme::COVER_ORDER + 50;
constexpr std::string_view EXIT_PANEL_HOLD = "exit panel";

void ReportMissing(WindowType type) {
    engine::Log::Error("[Windows] missing {} window", ToString(type));
}

} // namespace

void WindowsManager::Build() {
    // Built once and hidden; from then on the back key and the two buttons only switch its
    // visibility.
    _exitPanel =
        theme::AddPopup(theme::AddCanvas(Object(), "canvas", EXIT_ORDER), "ExitPanel", Tr("TXT_EXIT_TITLE"))
            .Hidden();
    ui::Stack& card = _exitPanel->Card();
    // Clear of the ad square.
    card.GetRect().SetAnchoredY(64);
    theme::AddIcon(card, "icon", theme::Emoji("👋"), 104);
    theme::AddParagraph(card, "text", Tr("TXT_EXIT_TEXT"));
    ui::Stack& buttons = theme::AddRow(card, "buttons");
    theme::AddButton(buttons, "quit", Tr("TXT_EXIT_QUIT"), theme::RED)
        .Wide(168)
        .Font(26)
        .OnTap(this, &WindowsManager::ExitGame);
    theme::AddButton(buttons, "continue", Tr("TXT_EXIT_STAY"))
        .Wide(232)
        .Font(26)
        .OnTap(this, &WindowsManager::ContinueToPlay);
}

void WindowsManager::OnCreate() {
    StartRoutine(SDKManager::CheckAdsIcon());
    Object().KeepAcrossScenes();
}

// The key is answered before the hold is set, so a press that shows or hides the panel changes the
// hold in the same update. Passing false is what releases it.
void WindowsManager::OnUpdate() {
    if (engine::Input::WasBackPressed()) {
        AnswerBackKey();
    }
    // Nobody can be swallowed behind a panel that takes the controls away. Asked every frame, since a match
    // may begin loading while the panel is up.
    engine::Time::Hold(EXIT_PANEL_HOLD, IsExitPanelShown() && BaseGameManager::Instance);
}

void WindowsManager::AnswerBackKey() {
    // The || stops at the first taker, so one press closes one thing and the exit panel sees only
    // what the others left.
    if ((JavaSide::Exists() && JavaSide::Get().TakeBackKey()) || PrivacySettings::TakeBackKey() ||
        HoleBellyPort::Get().TakeBackKey()) {
        return;
    }
    if (IsExitPanelShown()) {
        ContinueToPlay();
        return;
    }
    if (Qelt::PayManager* store = Qelt::PayManager::Instance(); store->IsSupportExit()) {
        store->OpenExitGame();
    } else {
        _exitPanel->SetVisible(true);
    }
    SDKManager::ShowNative();
    SDKManager::ExitGame();
}

bool WindowsManager::IsExitPanelShown() const {
    return _exitPanel->Object().IsActive();
}

void WindowsManager::ExitGame() {
    Qelt::ToolManager::Instance()->ApplicationExit();
}

void WindowsManager::ContinueToPlay() {
    _exitPanel->SetVisible(false);
    SDKManager::CloseNative();
}

WindowHolder* WindowsManager::Root() {
    // Looked up at each call, because the manager is kept across scenes while the holder belongs
    // to those now loaded.
    return engine::World::Find<WindowHolder>();
}

Window* WindowsManager::Create(WindowType type) {
    // Empty references go first, since the search below calls Type() through the entries that
    // remain.
    std::erase(_pool, nullptr);
    if (const auto pooled = std::ranges::find(_pool, type, [](const auto& window) { return window->Type(); });
        pooled != _pool.end()) {
        return pooled->Get();
    }
    const WindowPrefab* prefab = _prefabs.GetWindowPrefab(type);
    const WindowHolder* root = Root();
    // Nothing is pooled on this path, so a later call tries again, for example once a scene with a
    // holder is loaded.
    if (!prefab || !root) {
        ReportMissing(type);
        return nullptr;
    }
    return _pool.emplace_back(prefab->make(root->GetHolder(prefab->holderType))).Get();
}

void WindowsManager::Present(Window* window, WindowType type) {
    if (!window) {
        // Also reached when the window exists but is not the caller's T, as the dynamic_cast in
        // Open then gives null.
        ReportMissing(type);
        return;
    }
    // Visible first, so Open runs on a shown window. A pooled window passes here again, with
    // whatever state its last showing left.
    window->SetVisible(true);
    window->Open();
}

void WindowsManager::Close(engine::Ref<Window> window) {
    if (window) {
        window->SetVisible(false);
    }
}

} // namespace game
