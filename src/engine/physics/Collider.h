#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

/// Gives an object a shape, on the object's layer. It belongs to the nearest RigidBody at or above its
/// object; without one it is a fixed obstacle. It follows its object's pose and scale, and is absent while
/// that scale is 0.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape, bool solid = true) : _shape(std::move(shape)), _solid(solid) {}

    /// Another solid collider has begun to press on this one.
    Signal<Collider&> Touched;

    const ColliderShape& GetShape() const { return _shape; }
    void SetShape(ColliderShape shape);
    /// Bodies pass through a collider that is not solid, but triggers and casts still find it.
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { _solid = solid; }

    RigidBody* Body() const;
    Bounds WorldBounds() const { return Volume::Of(_shape, Object()).bounds; }

    /// Where it lay when physics last looked.
    const Volume& KnownVolume() const { return _volume; }
    /// New each time it is enabled. Decides the order of contacts.
    std::uint32_t Serial() const { return _serial; }
    /// New each time its shape or its scale changes.
    std::uint32_t Revision() const { return _revision; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderGrid;
    friend class RigidBody;

    /// The squares of the grid that list it, both ends included.
    struct Cells {
        IVec2 first{0};
        IVec2 last{-1};

        bool operator==(const Cells&) const = default;
    };

    void OnPoseChanged() override;
    void OnParentChanged() override { FindBody(); }

    void FindBody();
    void Measure();

    Volume _volume;
    ColliderShape _shape;
    Ref<RigidBody> _body;
    Cells _cells;
    std::uint32_t _serial = 0;
    std::uint32_t _revision = 0;
    std::uint32_t _lastSearch = 0;
    bool _solid;
    bool _stale = false;
};

} // namespace engine
