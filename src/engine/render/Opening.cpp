/*
 * Takes the pit's world radius from the object's x scale alone, ignoring its sign, and carries the
 * opening's settings over to clones.
 */
#include "engine/render/Opening.h"

#include "engine/scene/SceneObject.h"

namespace engine {

float Opening::WorldRadius() const {
    return std::abs(radius * Object().WorldScale().x);
}

void Opening::CopyTo(SceneObject& clone) const {
    Opening& copy = clone.Add<Opening>(radius);
    copy.wall = wall;
    copy.lining = lining;
    copy.order = order;
    copy.SetEnabled(IsEnabled());
}

} // namespace engine
