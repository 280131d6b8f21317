#pragma once

#include "engine/core/Port.h"

#include <functional>

namespace game {

/// For a home feature that starts a match by itself (the worlds shop's play button): it covers the home with
/// the match's loading screen first, so that the switch of scenes happens behind it.
class FastLoadingPort : public engine::Port<FastLoadingPort> {
public:
    /// `chooseMap` sets the map to play, or does nothing; `start` goes through the home's play entry. Should
    /// the home refuse the start, the map and its flags are as they were. Absent, the match starts uncovered.
    virtual void StartMatch(const std::function<void()>& chooseMap, const std::function<void()>& start) {
        chooseMap();
        start();
    }
};

} // namespace game
