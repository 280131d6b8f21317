#pragma once

#include "engine/core/Port.h"
#include "match/core/skins/SkinParameters.h"

#include <vector>

namespace game {

/// The looks that take the place of the skins while the star road is live.
class CharactersPort : public engine::Port<CharactersPort> {
public:
    virtual const SkinParameters* GetCurrentSelectedCharacter() const { return nullptr; }
    virtual std::vector<const SkinParameters*> Characters() const { return {}; }
    /// The characters the star road's screen lists, in its order.
    virtual std::vector<const SkinParameters*> RoadCharacters() const { return {}; }
};

} // namespace game
