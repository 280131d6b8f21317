#pragma once

#include "match/core/steering/PlayerHoleController.h"

namespace game {

/// For trying out a scene: the arrows steer, P or + raises the level and M or - lowers it.
class HoleKeyboardController final : public PlayerHoleController {
    void OnUpdate() override;

    void ChangeLevelOnKeys();
};

} // namespace game
