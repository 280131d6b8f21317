/*
 * Works out what the offer at a given counter contains. Of copies the lists out of a version's
 * config, and Generate reads each list at the counter, wrapping at its end. Skins and maps that
 * the player has are passed over, so those two may come from further on. Nothing is stored: the
 * same counter gives the same offer until the player's belongings or the lists change.
 */
#include "progression/offers/SpecialOfferRotation.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/MapManager.h"
#include "match/core/skins/SkinManager.h"
#include "progression/characters/CharactersController.h"

namespace game {
namespace {

/// The entry at `position`, the list read round and round.
template <class T>
const T& At(const std::vector<T>& list, int position) {
    // The list must not be empty, or the remainder divides by zero. Adding the size mends negative
    // positions: with 3 entries, -1 gives -1, then 2, the last one.
    const int size = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((position % size) + size) % size)];
}

/// The first entry from `counter` on that `wanted` takes.
template <class T, class Wanted>
std::optional<T> FirstFrom(const std::vector<T>& list, int counter, Wanted wanted) {
    // Tries each position once and then gives up. An empty list never gets as far as At.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (const T& entry = At(list, counter + i); wanted(entry)) {
            return entry;
        }
    }
    return std::nullopt;
}

int AtOrZero(const std::vector<int>& list, int counter) {
    return list.empty() ? 0 : At(list, counter);
}

} // namespace

SpecialOfferRotation SpecialOfferRotation::Of(const SpecialOfferV2Config& config) {
    // This config has no coins or gems, so their lists stay empty and read as 0.
    return {.skinIds = config.SkinIds, .mapIds = config.MapIds, .xps = config.XPs};
}

SpecialOfferRotation SpecialOfferRotation::Of(const SpecialOfferV3Config& config) {
    return {config.SkinIds, config.MapIds, config.XPs, config.Coins, config.Gems};
}

bool SpecialOfferRotation::IsOwned(int skinId) {
    if (!SkinManager::Instance || !SkinManager::Instance->GetSkinWithIndex(skinId)) {
        return true;
    }
    if (OptimizationHelper::IsStarRoadEnabled()) {
        const CharactersController* characters = CharactersController::Instance.Get();
        const std::string id = characters ? characters->GetCharacterIdFromIndex(skinId) : "";
        // Without a controller, or a character for this index, the id is empty and the skin counts
        // as owned, which keeps it out of the offer.
        return id.empty() || CharactersController::IsCharacterUnlocked(id);
    }
    return SkinManager::IsSkinUnlocked(skinId, true);
}

std::optional<SpecialOfferData> SpecialOfferRotation::Generate(int counter) const {
    const std::optional<int> skin = FirstFrom(skinIds, counter, [](int id) { return !IsOwned(id); });
    // The check on the XP list also keeps At below from an empty one.
    if (!skin || xps.empty()) {
        return std::nullopt;
    }
    const auto notBought = [](const std::string& id) { return !MapManager::HasMapBeenPurchased(id); };
    // Only the skin and the map skip ahead. At counter 4, three skins are searched from index 1,
    // while two XP amounts are read at index 0 whichever skin was taken.
    return SpecialOfferData{.skinId = *skin,
                            .xp = At(xps, counter),
                            .coins = AtOrZero(coins, counter),
                            .gems = AtOrZero(gems, counter),
                            .map = FirstFrom(mapIds, counter, notBought).value_or("")};
}

} // namespace game
