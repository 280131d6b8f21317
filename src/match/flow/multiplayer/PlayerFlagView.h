#pragma once

#include "engine/ui/Image.h"

namespace game {

/// The player's flag, hidden until it is known.
class PlayerFlagView final : public engine::ui::Placeable<PlayerFlagView, engine::ui::Image> {
    void OnCreate() override;
    void OnShowFlag(const engine::Sprite& flag);
};

} // namespace game
