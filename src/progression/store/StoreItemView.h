#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

class SpecialOfferTimer;

namespace theme {
class Button;
struct Tone;
} // namespace theme

/// One thing on sale in the store: a tile with a picture, an amount, one button under them and, for what
/// comes free on a timer, a cover that counts down to its return. Behind the picture a glow turns while the
/// item can be taken.
class StoreItemView final : public engine::ui::Placeable<StoreItemView> {
public:
    struct Look {
        engine::Sprite icon;
        /// The main button's name: "claim" for what pays, "buy" for what costs.
        std::string buttonName;
        const theme::Tone* buttonTone;
        bool video = false;
        /// Whether it has a cover with a countdown.
        bool timed = false;
        float iconSize = 60;
    };

    explicit StoreItemView(Look look) : _look(std::move(look)) {}

    theme::Button& Button() const { return *_button; }
    engine::ui::Label& Amount() const { return *_amount; }
    /// Where its flights start: the countdown, which lies over the picture.
    engine::Vec2 FlightStart() const;

    /// The glow, the sparkles and the cover: a free item that is ready, or one still resting.
    void ShowReady(bool ready);
    SpecialOfferTimer& Timer() const { return *_timer; }
    /// Scale punched by 0.07 over 0.45 s after `delay`, to catch the eye.
    void Pulse(float delay);

private:
    void Build() override;
    void BuildCover(engine::ui::Image& face);

    Look _look;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _shine;
    engine::Ref<engine::SceneObject> _sparkles;
    engine::Ref<engine::ui::Label> _amount;
    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Image> _cover;
    engine::Ref<engine::ui::Label> _timerText;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::Tween _pulse;
};

} // namespace game
