#pragma once

#include "ui_toolkit/views/AbstractAnimationView.h"

namespace game {

class UiScaleAnimationView : public AbstractAnimationView {
public:
    /// Factors of the scale it had at first.
    float fromMultiplier = 0;
    float toMultiplier = 1;
    /// Springs out by that much and settles back, instead of going there.
    bool punch = false;

private:
    void InitializeInternal() override { _startScale = Object().LocalScale(); }
    void RewindInternal() override { Object().SetLocalScale(_startScale * fromMultiplier); }
    engine::Tween PlayInternal(bool forward) override;

    engine::Vec3 _startScale{1};
};

} // namespace game
