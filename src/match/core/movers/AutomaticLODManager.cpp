#include "match/core/movers/AutomaticLODManager.h"

#include "foundation/quality/AutomaticLODEnabler.h"

namespace game {

void AutomaticLODManager::RegisterLOD(AutomaticLODEnabler& lod) {
    _lodList.emplace_back(lod);
}

void AutomaticLODManager::OnStart() {
    // Left to itself, one that is first seen from afar would stay at its finest.
    for (const auto& lod : _lodList) {
        if (lod && lod->IsRunning()) {
            lod->Enable(true);
        }
    }
}

void AutomaticLODManager::OnUpdate() {
    std::erase_if(_lodList, [](const auto& lod) { return !lod; });
    for (const auto& lod : _lodList) {
        if (lod->enableLod && lod->CurrentDetail() > AutomaticLODEnabler::COARSEST_FOLLOWED) {
            lod->Enable(false);
            lod->Destroy();
        }
    }
}

} // namespace game
