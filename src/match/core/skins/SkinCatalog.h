#pragma once

#include "match/core/skins/SkinParameters.h"

#include <vector>

namespace engine {
class Outline;
}

namespace game {

/// The looks of assets/skins, in the order written; README.md there describes them.
struct SkinCatalog {
    /// Both throw AssetError.
    static SkinCatalog Load();
    static SkinCatalog Read(const engine::Outline& file);

    std::vector<SkinParameters> skins;
    /// The skins that are more than a plain colour.
    std::vector<SkinParameters> characters;
};

/// The first of `skins` whose `field` equals `value`, if any.
template <class Field, class Value>
const SkinParameters* FindSkin(const std::vector<SkinParameters>& skins, Field SkinParameters::*field,
                               const Value& value) {
    const auto found = std::ranges::find(skins, value, field);
    return found == skins.end() ? nullptr : &*found;
}

} // namespace game
