/*
 * Puts the clock behind an interface, so that code needing the time can work with any
 * implementation; the one here asks the engine's DateTime on each call.
 */
#pragma once

#include "engine/core/DateTime.h"

namespace game {

/// The clock that timed features read.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual engine::DateTime LocalNow() const = 0;
    virtual engine::DateTime UtcNow() const = 0;
};

class TimeProvider final : public ITimeProvider {
public:
    engine::DateTime LocalNow() const override { return engine::DateTime::Now(); }
    engine::DateTime UtcNow() const override { return engine::DateTime::UtcNow(); }
};

} // namespace game
