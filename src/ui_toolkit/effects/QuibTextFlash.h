#pragma once

#include "engine/ui/Label.h"

namespace game {

/// Makes the label on its object white and blinks it, by a step each frame rather than by the clock.
class QuibTextFlash : public engine::Component {
public:
    explicit QuibTextFlash(float startAlpha = 0, bool startFadingIn = true)
        : _textAlpha(startAlpha), _fadeIn(startFadingIn) {}

    float alphaChangePerFrame = 0.01f;

private:
    void OnCreate() override { _text = Object().Get<engine::ui::Label>(); }
    void OnUpdate() override;

    engine::Ref<engine::ui::Label> _text;
    float _textAlpha;
    bool _fadeIn;
};

} // namespace game
