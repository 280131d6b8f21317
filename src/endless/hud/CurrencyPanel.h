#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "ui_toolkit/theme/Meters.h"

namespace game::endless {

/// A pill with the wallet's coins or gems that slides in from the screen's right edge as one is picked up,
/// and out again 1.5 s after the last one.
class CurrencyPanel final : public ui::Placeable<CurrencyPanel> {
public:
    static constexpr float SHOWN_SECONDS = 1.5f;
    /// Between the pill and the screen's edge while it is in.
    static constexpr float MARGIN = 8;

    static constexpr engine::Vec2 SIZE{168, 48};

    /// `top`: from the screen's top edge down to the pill's.
    CurrencyPanel(engine::Sprite icon, float top, float slideInSeconds)
        : _icon(std::move(icon)), _top(top), _slideIn(slideInSeconds) {}

    /// Shows `balance`, slides in and puts off the slide out.
    void Show(std::int64_t balance);
    void Hide();
    /// In, or on its way in.
    bool IsIn() const { return _in; }
    theme::Counter& Pill() const { return *_pill; }

private:
    void Build() override;
    static float OutX() { return SIZE.x + MARGIN; }

    engine::Sprite _icon;
    float _top;
    float _slideIn;
    bool _in = false;
    engine::Ref<theme::Counter> _pill;
    engine::Tween _slide;
    engine::RoutineHandle _pendingHide;
};

} // namespace game::endless
