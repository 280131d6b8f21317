#pragma once

#include "engine/core/Color.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class FallingObject;
class FallingObjectTransparency;

/// On the camera. Turns what stands between it and the player's hole see-through.
class TransparencyManager : public engine::Component {
public:
    static inline engine::Ref<TransparencyManager> Instance;

    /// Clears a wide corridor instead of the line of sight.
    bool opponentChaseTransparencyMode = false;

    /// Multiplies the colours of whatever is see-through.
    static engine::Color TransparentMaterial() { return engine::WHITE.WithAlpha(0.3f); }
    void SetTarget(engine::SceneObject& target);

private:
    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;

    std::vector<engine::CastHit> CastTowardsTarget() const;
    /// On the ground, all over the target's hole; just its middle for anything else.
    std::vector<engine::Vec3> SightPoints() const;
    std::vector<engine::CastHit> CastTowards(engine::Vec3 point) const;
    void SeeThrough(engine::SceneObject& collider);
    /// Whether a thing that stands in the line of sight may turn see-through.
    bool MayHide(const FallingObject& fo, const engine::SceneObject& collider) const;
    void RestoreUnmarked();

    engine::Ref<engine::SceneObject> _target;
    std::vector<engine::Ref<FallingObjectTransparency>> _currentTransparentObjects;
};

} // namespace game
