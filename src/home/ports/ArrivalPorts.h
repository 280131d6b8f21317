#pragma once

#include "engine/core/Port.h"
#include "engine/core/Signal.h"

namespace game {

/// The first daily-rewards panel, which opens by itself as the home starts.
class DailyRewardsPort : public engine::Port<DailyRewardsPort> {
public:
    static inline engine::Signal<> OnClosing;

    virtual bool IsShowing() const { return false; }
};

class OfflineRewardsPort : public engine::Port<OfflineRewardsPort> {
public:
    /// Shows what was earned while away, if anything.
    virtual void Initialize() {}
};

} // namespace game
