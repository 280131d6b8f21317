#pragma once

#include "match/core/ports/LiveOpsPorts.h"

namespace game {

/// What the match and the home's start with a power-up ask of the second belly.
class HoleBellyV2Adapter final : public HoleBellyPort {
public:
    bool IsV2Enabled() const override;
    void TrackAdditionalScore(int points, const std::string& mapId) override;
    bool TakeBackKey() override;
};

} // namespace game
