#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/Component.h"

namespace game {

/// A level designer's clean-up of a scene's levels of detail and meshes.
class LODRemover : public engine::Component {
public:
    /// What ReplaceMesh gives every model; none leaves them.
    engine::SharedModel mesh;

    /// Every model under an automatic level of detail is held at its finest, and the automatic levels go, at
    /// the end of the frame. The coarse levels are made as a model is read, so there is no stored level data
    /// and no simplifier component to remove. Returns how many were removed.
    int Remove();
    /// Gives every model of the loaded scenes `mesh`. Returns how many changed.
    int ReplaceMesh();
};

} // namespace game
