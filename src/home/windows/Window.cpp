/*
 * Closes windows, builds their layers and looks up their prefabs. Close hands the window to the
 * manager, which hides it for reuse, and the container finds the prefab from which the manager
 * makes a window.
 */
#include "home/windows/Window.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "home/windows/WindowsManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

std::string_view ToString(WindowType type) {
    return engine::EnumNames<WindowType>("Store Stickers_Opened Stickers_Types Stickers_List").NameOf(type);
}

void Window::Close() {
    WindowsManager::Instance()->Close(this);
}

void WindowHolder::Build() {
    // The names follow the order of HolderType, because GetHolder indexes with the enum: Middle is
    // 1 and draws at POPUP_ORDER + 1.
    for (int layer = 0; const char* name : {"Back", "Middle", "Upper", "Over"}) {
        _holders[layer] = theme::AddCanvas(Object(), name, theme::POPUP_ORDER + layer).Object();
        ++layer;
    }
}

const WindowPrefab* WindowsPrefabsContainer::GetWindowPrefab(WindowType type) const {
    const auto found = std::ranges::find(_prefabs, type, &WindowPrefab::type);
    if (found == _prefabs.end()) {
        engine::Log::Error("[Windows]Missing {} prefab!", ToString(type));
        return nullptr;
    }
    return &*found;
}

} // namespace game
