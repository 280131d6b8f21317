#pragma once

#include "engine/render/ModelRenderer.h"

namespace game {

/// Gives a model another material on the Christmas map, whose light does not suit its own.
class AlternativeLightMaterialSwapper : public engine::Component {
public:
    AlternativeLightMaterialSwapper(engine::ModelRenderer& renderer, engine::Material altMaterial)
        : _renderer(renderer), _altMaterial(altMaterial) {}

private:
    void OnEnable() override;

    engine::Ref<engine::ModelRenderer> _renderer;
    engine::Material _altMaterial;
};

} // namespace game
