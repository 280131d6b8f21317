#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ModelRenderer;
}

namespace game::endless {

/// One of the two ground tiles whose endless zoom is the ground's motion: a wide pattern of soft rings under
/// the field. The level loop scales it and sets its opacity by its fade curve.
class GroundTile final : public engine::Component {
public:
    /// 0 hides it; 1 shows it whole.
    void SetOpacity(float opacity);
    float Opacity() const { return _opacity; }

private:
    void Build() override;

    engine::Ref<engine::ModelRenderer> _renderer;
    float _opacity = 1;
};

} // namespace game::endless
