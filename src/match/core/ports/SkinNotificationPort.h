#pragma once

#include "engine/core/Port.h"

namespace game {

struct SkinParameters;

/// The banner that announces a new skin.
class SkinNotificationPort : public engine::Port<SkinNotificationPort> {
public:
    /// Won through an achievement.
    virtual void ShowUnlock(const SkinParameters& /*skin*/) {}
    /// Obtained in any other way.
    virtual void ShowBuy(const SkinParameters& /*skin*/) {}
};

} // namespace game
