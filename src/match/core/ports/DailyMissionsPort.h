#pragma once

#include "engine/core/Port.h"

#include <string>
#include <vector>

namespace game {

enum class DailyMissionKey {
    WinGame,
    EatCoins,
    EatGems,
    EatKeys,
    CollectStickers,
    UnlockSkin,
    KillPlayers,
    PlayGame,
    UsePowerUp,
    UpgradeAnyPowerup,
    UnlockWorld,
    ClaimFreeGems,
    EatObject
};

struct MissionKeyValuePair {
    std::string key;
    std::string value;
};

class DailyMissionsPort : public engine::Port<DailyMissionsPort> {
public:
    using Requirements = std::vector<MissionKeyValuePair>;

    virtual void MissionEventTriggered(DailyMissionKey /*key*/, int /*amount*/, const Requirements& /*met*/) {
    }
    /// What holds for every event of the running match, such as its world.
    virtual Requirements GetCurrentMissionRequirements() const { return {}; }

    void Report(DailyMissionKey key, int amount = 1) {
        MissionEventTriggered(key, amount, GetCurrentMissionRequirements());
    }
};

} // namespace game
