#pragma once

#include "engine/render/paint/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CountrySettings {
    std::string Name;
    /// Two letters.
    std::string Code;
    engine::Sprite Flag;
    /// Whether a bot may be given it.
    bool Randomizable = false;
};

struct CountryFlagsModel {
    /// The countries of assets/countries.json, with their flags from the emoji font.
    static CountryFlagsModel Load();

    /// Ignores case. An unknown code is a warning and gives DefaultFlag.
    engine::Sprite GetCountryFlag(std::string_view code) const;
    engine::Sprite GetRandomCountryFlag() const;

    engine::Sprite DefaultFlag;
    std::vector<CountrySettings> Countries;
};

} // namespace game
