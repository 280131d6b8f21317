#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ModelRenderer;
}

namespace game {

/// Makes colours run round a skin, by handing each coloured part the place of the next.
class CustomSkinRainbow : public engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.05f;

    void AddPart(engine::ModelRenderer& renderer, engine::Color color);

private:
    void OnEnable() override;
    engine::Routine Run();

    std::vector<engine::Ref<engine::ModelRenderer>> _renderers;
    std::vector<engine::Vec3> _localPositions;
};

} // namespace game
