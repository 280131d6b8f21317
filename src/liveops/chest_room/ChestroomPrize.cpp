#include "liveops/chest_room/ChestroomPrize.h"

#include <utility>

namespace game {
namespace {

/// The earliest place of the grand prize in the opening order, from 0: never within the first four.
constexpr int FIRST_GRAND_PLACE = 4;

/// Fisher and Yates, from the back.
template <class T>
void Shuffle(std::vector<T>& list, engine::Generator& chance) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = chance.Range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

} // namespace

std::vector<ChestroomPrize> DealChestroomPrizes(const ChestroomConfig& config, std::optional<int> grandSkin,
                                                engine::Generator& chance) {
    std::vector<ChestroomPrize> prizes;
    for (const auto& [tier, count] :
         {std::pair(config.SmallTier, 3), std::pair(config.MediumTier, 3), std::pair(config.BigTier, 2)}) {
        prizes.insert(prizes.end(), static_cast<size_t>(count), ChestroomPrize{tier, -1});
    }
    Shuffle(prizes, chance);
    const ChestroomPrize grand =
        grandSkin ? ChestroomPrize{-1, *grandSkin} : ChestroomPrize{config.GrandTier, -1};
    const int place = chance.Range(FIRST_GRAND_PLACE, static_cast<int>(prizes.size()) + 1);
    prizes.insert(prizes.begin() + place, grand);
    return prizes;
}

} // namespace game
