#pragma once

#include "engine/render/Quality.h"
#include "engine/scene/Component.h"

namespace game {

/// Takes the finest models away from the lower presets and leaves the game on the lowest. No scene has one.
class Lowest_Quality_At_Start : public engine::Component {
private:
    void OnEnable() override {
        for (int detail = 0; detail <= 2; ++detail) {
            engine::Quality::SetLevel(2 - detail);
            engine::Quality::SetFinestDetail(detail);
        }
    }
};

} // namespace game
