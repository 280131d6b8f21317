/*
 * Picks the map list for the configured missions version, and swaps entries of a caller's list for
 * their paired variants by comparing pointers, not ids.
 */
#include "foundation/modes/MapParameters.h"

#include "foundation/config/Configs.h"

namespace game {

const MapList& MapParametersConfig::GetMapParameters() const {
    return Configs().rebornMissionsConfig.Version == 1 ? _mapsV1 : _mapsV2;
}

void MapParametersSwitch::Process(std::vector<MapReference>& maps) const {
    for (MapReference& map : maps) {
        // Kept so that pairs are not chained: with A-B and B-C, an entry of A becomes B, not C.
        const auto original = map.mapParameters;
        for (const auto& [a, b] : _parametersPairs) {
            if (original == a) {
                map.mapParameters = b;
            }
        }
    }
}

} // namespace game
