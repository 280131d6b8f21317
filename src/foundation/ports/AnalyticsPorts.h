#pragma once

#include "engine/core/Port.h"

#include <string>

namespace game {

/// The player's rank, as the analytics events report it.
class RankReportPort : public engine::Port<RankReportPort> {
public:
    virtual int CachedRank() const { return 0; }
};

/// What the event at the end of a match says about the player's hole.
class MatchReportPort : public engine::Port<MatchReportPort> {
public:
    virtual std::string SkinName() const { return {}; }
    virtual int DeathCount() const { return 0; }
    virtual int ObjectsEaten() const { return 0; }
};

} // namespace game
