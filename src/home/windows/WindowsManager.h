#pragma once

#include "engine/scene/SingletonMB.h"
#include "home/windows/Window.h"

namespace game {

namespace theme {
class Popup;
}

/// Makes and reuses windows, and answers the back key on every screen. Lives for the whole run. While its
/// exit panel covers a match, the match's time stands still.
class WindowsManager : public engine::SingletonMB<WindowsManager> {
public:
    explicit WindowsManager(WindowsPrefabsContainer prefabs = WindowsPrefabsContainer())
        : _prefabs(std::move(prefabs)) {}

    /// Shown and opened; none, with a logged error, when there is no such window or it is not a T.
    template <class T>
    T* Open(WindowType type) {
        T* window = dynamic_cast<T*>(Create(type));
        Present(window, type);
        return window;
    }
    /// The one made earlier in this scene, or a new one.
    Window* Create(WindowType type);
    void Close(engine::Ref<Window> window);
    /// Forgets the windows made so far.
    void Refresh() { _pool.clear(); }
    /// Of the scenes now loaded.
    static WindowHolder* Root();

    // The exit panel's buttons.
    void ExitGame();
    void ContinueToPlay();

private:
    void Build() override;
    void OnCreate() override;
    void OnUpdate() override;
    /// A page of the phone's own, or of the SDK's, takes it first; a second press on the exit panel answers
    /// it as Continue.
    void AnswerBackKey();
    bool IsExitPanelShown() const;

    static void Present(Window* window, WindowType type);

    WindowsPrefabsContainer _prefabs;
    engine::Ref<theme::Popup> _exitPanel;
    std::vector<engine::Ref<Window>> _pool;
};

} // namespace game
