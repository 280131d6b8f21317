#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// A placeholder that becomes one of several things when it starts.
class RandomFallingObjectEnabler : public engine::Component {
public:
    explicit RandomFallingObjectEnabler(std::vector<engine::Template> choices)
        : templates(std::move(choices)) {}

    std::vector<engine::Template> templates;

private:
    void OnStart() override;
};

} // namespace game
