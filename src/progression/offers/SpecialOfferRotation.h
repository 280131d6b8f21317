#pragma once

#include "foundation/config/ProgressionConfigs.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One timed bundle: a character that the player does not own, a map not bought yet, XP and, in the third
/// version, coins and gems. Nothing of it is paid: the offer only shows.
struct SpecialOfferData {
    int skinId = 0;
    int xp = 0;
    int coins = 0;
    int gems = 0;
    /// Empty once every map of the rotation is bought.
    std::string map;
};

using SpecialOfferV2_Data = SpecialOfferData;
using SpecialOfferV3_Data = SpecialOfferData;

/// The lists that successive offers walk through, one step an offer, each read from its position modulo its
/// length. An empty list of coins or gems gives 0 of them.
struct SpecialOfferRotation {
    std::vector<int> skinIds;
    std::vector<std::string> mapIds;
    std::vector<int> xps;
    std::vector<int> coins;
    std::vector<int> gems;

    static SpecialOfferRotation Of(const SpecialOfferV2Config& config);
    static SpecialOfferRotation Of(const SpecialOfferV3Config& config);

    /// None when no character of the rotation is left to offer, or when there is no XP to offer.
    std::optional<SpecialOfferData> Generate(int counter) const;

    /// Whether the player has that skin already: as a character while ranks unlock them, as a skin
    /// otherwise. A skin that the game does not know counts as owned, since it cannot be shown.
    static bool IsOwned(int skinId);
};

} // namespace game
