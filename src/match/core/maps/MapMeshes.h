#pragma once

#include "engine/render/ModelPicture.h"
#include "match/core/maps/format/MapPlan.h"

#include <span>

/// What is only seen of a map. No mesh is made before it is first drawn.
namespace game::map_meshes {

using Item = engine::ModelPicture::Item;

Item Ground(std::vector<Patch> patches);
/// The scenery of one layout, merged square by square.
std::vector<Item> Scenery(std::span<const Thing> things, MapVariant variant);
/// The slab, its ground, and all that stands on it.
std::vector<Item> Diorama(const MapPlan& plan);

} // namespace game::map_meshes
