#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ModelRenderer;
}

namespace game {

/// Lets its object's model change its level of detail only while it is in view and still fine; otherwise the
/// model keeps the level it has. A model without one always gets the level that suits its distance, at no
/// extra cost.
class AutomaticLODEnabler : public engine::Component {
public:
    static constexpr int COARSEST_FOLLOWED = 1;

    bool enableLod = false;

    void Enable(bool isEnabled);
    /// In the main camera's view; 0 is the finest.
    int CurrentDetail() const;

private:
    void OnCreate() override;

    engine::Ref<engine::ModelRenderer> _model;
};

} // namespace game
