#pragma once

#include "engine/scene/SingletonMB.h"
#include "match/flow/breaks/HalfTimeBreak.h"

namespace game {

/// The plain half-time break, in the layout that the configuration selects.
class HalfTimeUI final : public engine::SingletonMB<HalfTimeUI, HalfTimeBreak> {
    void Open(engine::SceneObject& page) override;
    /// Straight over the dimmed match; a tap anywhere else goes on.
    void OpenFirstLayout(engine::SceneObject& page);
    /// A card, whose way on comes a moment after its offer.
    void OpenSecondLayout(engine::SceneObject& page);
};

} // namespace game
