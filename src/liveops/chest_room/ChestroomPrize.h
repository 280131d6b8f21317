#pragma once

#include "engine/core/Random.h"
#include "foundation/config/LiveOpsConfigs.h"

#include <optional>
#include <vector>

namespace game {

/// What one chest holds: XP (crowns while the star road is live), or a skin or character.
struct ChestroomPrize {
    /// XP; -1 for a skin or character.
    int currencyValue = -1;
    /// The skin index of a skin or character; -1 for XP.
    int skinIndex = -1;

    /// A tier of 0 or less from the configuration is still XP: only a real skin index makes a skin prize.
    bool IsSkin() const { return currencyValue <= 0 && skinIndex >= 0; }
    bool operator==(const ChestroomPrize&) const = default;
};

/// The nine prizes in the order they are opened: the eight XP chests shuffled, and the grand prize (a skin
/// or character by its skin index, or else the grand tier of XP) fifth to ninth.
std::vector<ChestroomPrize> DealChestroomPrizes(const ChestroomConfig& config, std::optional<int> grandSkin,
                                                engine::Generator& chance);

} // namespace game
