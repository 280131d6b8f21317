#pragma once

#include "engine/core/Color.h"
#include "foundation/modes/MapParameters.h"

#include <string_view>

/// The maps of assets/maps, known by their headers alone. A broken file throws AssetError.
namespace game::MapCatalog {

/// In their order, without the seasonal ones. Their pictures are drawn when first shown.
const MapList& Listed();
/// The listed maps, then the seasonal ones and the variants.
const MapList& All();
/// Each map that a variant stands in for (`A`), with that variant (`B`), in the order of the variants' ids.
const std::vector<MapParametersSwitch::MapParametersPair>& Variants();
/// Finds seasonal maps and variants too. Empty for an unknown id.
std::shared_ptr<MapParameters> Find(std::string_view id);
/// The asset that describes a map; empty for an unknown id.
std::string FileOf(std::string_view id);
/// The colours of a map's sea, sky or space, from the `.shore` file beside it: no hole lies over such ground
/// where it reaches in past the wall. None for a map without one, or for an unknown id.
const std::vector<engine::Color>& OpenGroundOf(const std::string& id);

/// Tells the scene manager of every map's scene.
void RegisterScenes();

/// A corner of the map on a slab some 26 across, as a new child named for the map. The slab's top is at the
/// height of the parent and openings cut it; a hole up to 6 across has room in the middle. Nothing on it has
/// a body.
engine::SceneObject& BuildDiorama(engine::SceneObject& parent, std::string_view id);

} // namespace game::MapCatalog
