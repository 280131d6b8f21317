#pragma once

#include "engine/core/Color.h"
#include "engine/render/Translucent.h"

namespace engine {

/// Widths are in world units. Both width and colour run evenly from the first point to the last.
struct RibbonStyle {
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor = WHITE;
    Color endColor = WHITE;
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// Fades toward its edges, like a beam.
    bool soft = false;
    bool additive = false;
};

/// A line through points of the world.
class Ribbon : public Translucent {
public:
    explicit Ribbon(RibbonStyle initial = {}) : style(initial) {}

    RibbonStyle style;
    std::vector<Vec3> points;

    Sphere Extent() const override;
    void Draw(const View& view) override;

private:
    void CopyTo(SceneObject& clone) const override;
};

/// A ribbon that starts at its object and runs back along the way it came.
class Trail final : public Ribbon {
public:
    Trail(RibbonStyle initial, float lifeSeconds) : Ribbon(initial), seconds(lifeSeconds) {}

    /// How long the way stays marked.
    float seconds;

    /// Forgets the way so far, as after a jump.
    void Clear();

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void CopyTo(SceneObject& clone) const override;

    /// When the object was at each point.
    std::vector<float> _times;
};

} // namespace engine
