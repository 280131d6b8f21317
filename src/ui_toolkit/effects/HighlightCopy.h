#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

namespace game {

/// A copy of an image that lies on it and adds light, as much as its strength says; none at first.
class HighlightCopy : public engine::ui::Image {
public:
    static HighlightCopy& Over(engine::ui::Image& original);

    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = strength; }
    engine::Tween FadeTo(float strength, float seconds);

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    float _strength = 0;
};

} // namespace game
