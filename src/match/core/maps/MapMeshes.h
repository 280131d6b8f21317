#pragma once

#include "engine/render/ModelPicture.h"
#include "match/core/maps/format/MapPlan.h"

#include <future>
#include <span>

/// What is only seen of a map. No mesh is made before it is first drawn.
namespace game::map_meshes {

using Item = engine::ModelPicture::Item;

/// The ground as its patches lie on one another.
Item Ground(std::vector<Patch> patches);
/// The same ground cut so that few pixels are covered twice, which is what a software rasteriser spends its
/// time on. Cutting a big map takes a few hundred milliseconds, so it happens on a thread of its own.
std::future<Item> CutGround(std::vector<Patch> patches);
/// The scenery of one layout, merged square by square.
std::vector<Item> Scenery(std::span<const Thing> things, MapVariant variant);
/// The slab, its ground, and all that stands on it.
std::vector<Item> Diorama(const MapPlan& plan);

} // namespace game::map_meshes
