#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns a sticker pack slowly about the vertical and bobs it, for as long as it is on the map.
class StickerPackPickableAnimation final : public engine::Component {
public:
    /// One full turn, and one way of the bob, in seconds; the bob's reach in the object's own units.
    static constexpr float TURN_SECONDS = 6;
    static constexpr float BOB_SECONDS = 3;
    static constexpr float BOB_DEPTH = 0.3f;

private:
    void OnStart() override;
};

} // namespace game
