#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ModelRenderer;
}

namespace game {

/// Swaps an object's look for a see-through double while it hides the player's hole.
class FallingObjectTransparency : public engine::Component {
public:
    /// Makes the double, whose colours are multiplied by `seeThrough`.
    void Init(engine::Color seeThrough = engine::WHITE.WithAlpha(0.3f));
    void SetTransparent(bool state);

    /// The occlusion pass has met it in this frame.
    bool IsRaycasted() const { return _isRaycasted; }
    void SetRaycasted(bool raycasted) { _isRaycasted = raycasted; }

private:
    using Renderers = std::vector<engine::Ref<engine::ModelRenderer>>;

    Renderers _opaqueRenderers;
    Renderers _transparentRenderers;
    bool _isTransparent = false;
    bool _isRaycasted = false;
};

} // namespace game
