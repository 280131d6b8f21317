/*
 * Names the match's physics layers and decides which of them collide. The fixed layers are looked
 * up once and remembered, while those of a hole are built from its set number, 0 to 6. Install has
 * to run before the pairs hold.
 */
#include "match/core/MatchLayers.h"

#include "engine/physics/Physics.h"

#include <fmt/format.h>

namespace game::MatchLayers {

using engine::Layer;
using engine::LayerMask;
using engine::Physics;

Layer Ground() {
    static const Layer layer = Layer::Named("Ground");
    return layer;
}

Layer OnGround() {
    static const Layer layer = Layer::Named("OnGround");
    return layer;
}

Layer InvisibleWall() {
    static const Layer layer = Layer::Named("InvisibleWall");
    return layer;
}

Layer Cores() {
    static const Layer layer = Layer::Named("Cores");
    return layer;
}

Layer InHole(int set) {
    return Layer::Named(fmt::format("InHole{}", set));
}

Layer Hole(int set) {
    return Layer::Named(fmt::format("Hole{}", set));
}

Layer AlternateHole(int set) {
    return Layer::Named(fmt::format("AlternateHole{}", set));
}

void Install() {
    LayerMask things = Layer().Mask() | OnGround().Mask();
    for (int set = 0; set < SET_COUNT; ++set) {
        things |= InHole(set).Mask();
    }
    // Each call also settles the other side of its pairs, so the narrow layers come last.
    Physics::SetLayersMet(OnGround(), things);
    for (int set = 0; set < SET_COUNT; ++set) {
        Physics::SetLayersMet(InHole(set), things);
        // Gives back the pairs with OnGround and InHole that the wider calls above switched off. A
        // hole's triggers thus notice loose things and those taken by its own set, but not those
        // of another set.
        Physics::SetLayersMet(Hole(set), OnGround().Mask() | InHole(set).Mask());
        Physics::SetLayersMet(AlternateHole(set), InHole(set).Mask());
    }
    // InHole is absent, which is what lets taken things fall through the ground.
    Physics::SetLayersMet(Ground(), Layer().Mask() | OnGround().Mask());
    Physics::SetLayersMet(Cores(), Cores().Mask());
    Physics::SetLayersMet(InvisibleWall(), OnGround().Mask());
}

} // namespace game::MatchLayers
