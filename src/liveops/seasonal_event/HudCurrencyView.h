#pragma once

#include "engine/motion/Tween.h"
#include "ui_toolkit/theme/Meters.h"

namespace game {

/// A currency's counter that slides in and out: its icon over the end of a pill with the number. The pill
/// slides between two positions of its own, so the counter keeps its place in a layout whether shown or not.
/// The event's match HUD counts canes with it, and its panel shows coins, gems and canes.
class HudCurrencyView : public ui::Placeable<HudCurrencyView> {
public:
    /// Counter pixels. Hidden, the pill lies a little beyond the counter's left edge; shown, it fills it.
    static constexpr engine::Vec2 SIZE{150, 50};

    explicit HudCurrencyView(engine::Sprite icon) : _iconSprite(std::move(icon)) {}

    /// Anchored positions of the pill: hidden and shown.
    void SetPositions(engine::Vec2 in, engine::Vec2 out);
    /// Animated, it slides in 0.2 s; instantly hidden, it keeps its place but stays visible.
    void SetEnabled(bool isEnabled, bool instantly);
    void SetValue(int value, bool isAnimated);
    /// Counts from the value shown to this one in 0.5 s.
    virtual void SetValueAnimated(int value);
    void Increment(int amount, bool isAnimated) { SetValue(_value + amount, isAnimated); }

    int Value() const { return _value; }
    /// Where flying currency should land.
    ui::Image& TargetPosition() const { return _counter->Icon(); }

protected:
    void Build() override;

    ui::Label& CurrencyText() const { return _counter->TextLabel(); }
    ui::Image& Icon() const { return _counter->Icon(); }
    /// Shows it without counting.
    void ShowValue(int value);

private:
    ui::Rect& Content() const { return _counter->GetRect(); }

    engine::Sprite _iconSprite;
    engine::Ref<theme::Counter> _counter;
    engine::Vec2 _positionIn{-SIZE.x - 20, 0};
    engine::Vec2 _positionOut{0, 0};
    engine::Tween _valueTween;
    int _value = 0;
};

} // namespace game
