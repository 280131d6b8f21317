#pragma once

#include "ui_toolkit/views/AbstractAnimationView.h"

namespace game {

/// Slides its widget in from, and out to, a whole canvas away.
class MoveAnimationView : public AbstractAnimationView {
public:
    enum class Directions { Left, Right, Top, Bottom };

    Directions inPosition = Directions::Left;
    Directions outPosition = Directions::Left;

private:
    void InitializeInternal() override;
    void RewindInternal() override;
    engine::Tween PlayInternal(bool forward) override;

    engine::Vec2 _inPos{0};
    engine::Vec2 _outPos{0};
    engine::Vec2 _currentPos{0};
};

} // namespace game
