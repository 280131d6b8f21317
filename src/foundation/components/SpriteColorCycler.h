#pragma once

#include "engine/render/paint/WorldPaint.h"

namespace game {

/// Tints the sprite on its object with each colour of a gradient in turn, over and over.
class SpriteColorCycler : public engine::Component {
public:
    /// The colours are evenly spaced. A cycle lasts between 0.1 and 20 seconds.
    explicit SpriteColorCycler(std::vector<engine::Color> gradient, float cycleTime = 5)
        : _gradient(std::move(gradient)), _cycleTime(std::clamp(cycleTime, 0.1f, 20.0f)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<engine::Color> _gradient;
    float _cycleTime;
    engine::Ref<engine::WorldPaint> _sprite;
};

} // namespace game
