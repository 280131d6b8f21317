#pragma once

#include "engine/core/Port.h"
#include "engine/core/Vectors.h"

namespace game {

/// Pays the bubble's XP through the ranks, flying it from where the bubble burst to whichever rank button
/// the home has. Unconnected, nothing is paid.
class BubbleRewardPort : public engine::Port<BubbleRewardPort> {
public:
    /// `from` is a point of the screen, in pixels.
    virtual void PayXp(int /*amount*/, engine::Vec2 /*from*/) {}
};

} // namespace game
