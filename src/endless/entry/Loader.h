#pragma once

#include "engine/scene/SingletonMB.h"

#include <vector>

namespace game::endless {

/// Persists across scene loads: fades a loading screen in, hides the home's persistent canvases, loads the
/// endless scene, and on the way back loads "HomeV2" and shows them again. There is one, however often the
/// player comes back.
class Loader final : public engine::SingletonMB<Loader> {
public:
    static constexpr const char* ENDLESS_SCENE = "Incremental";
    static constexpr const char* HOME_SCENE = "HomeV2";

    void Initialize();
    void LoadScene();
    void BackToCore();
};

} // namespace game::endless
