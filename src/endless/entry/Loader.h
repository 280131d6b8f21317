#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"

#include <functional>
#include <vector>

namespace engine::ui {
class CanvasGroup;
}

namespace game::endless {

/// Persists across scene loads: fades a loading screen in, hides the home's persistent canvases, loads the
/// endless scene, and on the way back loads "HomeV2" and shows them again. There is one, however often the
/// player comes back: the first use makes it in the persistent scene.
class Loader final : public engine::SingletonMB<Loader> {
public:
    static constexpr const char* ENDLESS_SCENE = "Incremental";
    static constexpr const char* HOME_SCENE = "HomeV2";

    /// The one loader, made on first use.
    static Loader& Get();

    void Initialize();
    void LoadScene();
    void BackToCore();
    /// From the start of a fade until the loading screen has gone again.
    bool IsLoading() const { return _loading; }

private:
    void Build() override;
    void OnStart() override;
    void FindPersistentCanvases();
    /// Fades the loading screen in, runs `swap`, then fades it out on the unscaled clock.
    void Cover(std::function<void()> swap);
    void Uncover();
    void ShowHidden(bool shown);

    std::vector<engine::Ref<engine::SceneObject>> objsToDisable;
    engine::Ref<engine::ui::CanvasGroup> loadingCanvas;
    bool isInitialized = false;
    bool _loading = false;
    engine::Tween _fade;
};

} // namespace game::endless
