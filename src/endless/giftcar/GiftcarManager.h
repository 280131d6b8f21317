#pragma once

#include "engine/scene/SingletonMB.h"

namespace game::endless {

/// Sends a gift car onto the field from time to time; swallowed, it pays a fifth of the level's requirement.
class GiftcarManager final : public engine::SingletonMB<GiftcarManager> {
public:
    bool isActive = false;
    bool resetCall = false;

    void Activate();
    void Deactivate();
    void Reset(bool pickup);
    /// Once per collected car.
    void AddPoints();
};

} // namespace game::endless
