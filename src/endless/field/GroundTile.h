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
    /// Ground draws the highest order first and never shades what it has covered: the rings' discs (of order
    /// minus their level) come first, then the tiles, then the lawn under everything, so that the discs,
    /// which cover most of the screen, are the only ground shaded there.
    static constexpr int ORDER = -10'000;
    static constexpr int LAWN_ORDER = ORDER - 1;

    /// 0 hides it; 1 shows it whole.
    void SetOpacity(float opacity);
    float Opacity() const { return _opacity; }

private:
    void Build() override;

    engine::Ref<engine::ModelRenderer> _renderer;
    float _opacity = 1;
};

} // namespace game::endless
