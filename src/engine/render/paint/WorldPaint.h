#pragma once

#include "engine/render/Translucent.h"
#include "engine/render/paint/DrawList.h"

namespace engine {

enum class Facing {
    /// Always turned to the camera, whatever the object's rotation.
    Camera,
    /// In the object's x-y plane, readable by someone who looks along its forward axis.
    Upright,
    /// In the object's x-z plane, readable from above, with its top along the forward axis.
    Ground,
};

/// Something flat in the world, centred on its object and scaled with it.
class WorldPaint : public Translucent {
public:
    Facing facing = Facing::Camera;
    /// Within its own plane: this keeps an icon beside a name from every angle.
    Vec2 offset{0};
    /// Multiplies every colour.
    Color tint = WHITE;
    PaintEffects effects;

    Sphere Extent() const final;
    void Draw(const View& view) final;
    /// Adds what Draw would draw to `list`, which goes through the view's projection.
    void Paint(DrawList& list, const View& view) const;

protected:
    void CopySettingsTo(WorldPaint& copy) const;

private:
    /// Before `offset`.
    virtual Rect LocalBounds() const = 0;
    virtual void Record(DrawList& list, Brush brush) const = 0;

    Mat4 PlaneToWorld(const View& view) const;
};

} // namespace engine
