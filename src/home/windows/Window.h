#pragma once

#include "engine/ui/Widget.h"

#include <array>

namespace game {

enum class WindowType { Store, Stickers_Opened, Stickers_Types, Stickers_List };
/// The layer on which a window lies, from the back.
enum class HolderType { Back, Middle, Upper, Over };

/// A popup that the WindowsManager makes on demand and keeps for the next time.
class Window : public engine::ui::Widget {
public:
    virtual WindowType Type() const = 0;
    /// Each time the manager hands it out.
    virtual void Open() {}
    virtual void Close();
};

/// The four layers of a scene that shows windows.
class WindowHolder : public engine::Component {
public:
    engine::SceneObject& GetHolder(HolderType type) const {
        return *_holders.at(static_cast<std::size_t>(type));
    }

private:
    void Build() override;

    std::array<engine::Ref<engine::SceneObject>, 4> _holders;
};

/// How to make a window of one type, and where it goes.
struct WindowPrefab {
    WindowType type;
    HolderType holderType;
    std::function<Window&(engine::SceneObject& holder)> make;
};

class WindowsPrefabsContainer {
public:
    explicit WindowsPrefabsContainer(std::vector<WindowPrefab> prefabs = {}) : _prefabs(std::move(prefabs)) {}

    /// A missing one is a logged error.
    const WindowPrefab* GetWindowPrefab(WindowType type) const;

private:
    std::vector<WindowPrefab> _prefabs;
};

std::string_view ToString(WindowType type);

} // namespace game
