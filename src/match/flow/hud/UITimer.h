#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// Minutes and seconds, and the hours in front once there are any.
class UITimer final : public ui::Placeable<UITimer> {
public:
    enum class Look {
        Clock,
        /// Large and red, and beats with each second.
        FinalAlert
    };

    explicit UITimer(Look look = Look::Clock) : _look(look) {}

    /// Ignored while AddTime is counting.
    void SetTime(int seconds);
    /// Counts up in green, for 0.8 s.
    void AddTime(int oldTime, int newTime);

private:
    void Build() override;
    void Write(int seconds);

    Look _look;
    engine::Ref<ui::Label> _timeText;
    bool _isAddingTime = false;
};

} // namespace game
