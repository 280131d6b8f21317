#pragma once

#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Gives one object its own tint of a model that many share.
class PropertyBlockColorChanger : public engine::Component {
public:
    explicit PropertyBlockColorChanger(engine::Color initial) : color(initial) {}

    engine::Color color;

    void SetColor(engine::Color tint) { Object().Get<engine::ModelRenderer>()->material.tint = tint; }

private:
    void OnStart() override { SetColor(color); }
};

} // namespace game
