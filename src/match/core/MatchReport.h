#pragma once

#include "foundation/ports/AnalyticsPorts.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace game {

/// Tells the analytics of the match that is ending.
class MatchReport final : public MatchReportPort {
    std::string SkinName() const override {
        return BaseGameManager::Instance->CurrentHole()->CurrentSkinParameters()->skinTemplate.name;
    }
    int DeathCount() const override { return BaseGameManager::Instance->DeathCount(); }
    int ObjectsEaten() const override { return BaseGameManager::Instance->objectsEaten; }
};

} // namespace game
