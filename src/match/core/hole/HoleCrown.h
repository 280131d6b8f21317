#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Spins above the hole that leads.
class HoleCrown : public engine::Component {
public:
    /// 0 suits the first level, 1 the last.
    void SetSize(float ratio);

private:
    void Build() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> _crownTransform;
};

} // namespace game
