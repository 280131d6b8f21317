#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Label.h"
#include "home/widgets/SideTile.h"

#include <functional>
#include <optional>

namespace game {

class SpecialOfferTimer;

/// The home's side button of a running special-mode window: the mode's icon and name, what the tap costs and
/// the time left. It takes its place in the column of side offers as it shows and leaves it once it has slid
/// out of sight, so that the column closes up.
class SpecialModeSideButton final : public engine::ui::Widget {
public:
    /// Its place in the column of side offers.
    static constexpr int ORDER = 2;

    /// Again while shown: the mode and the countdown are brought up to date. `expired` runs at the end.
    void Show(int modeIndex, engine::DateTime expiration, std::function<void()> expired);
    void Hide();
    bool IsShown() const { return _tile->IsIn(); }

    engine::Signal<> Pressed;

private:
    void Build() override;

    std::optional<SideTile> _tile;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::RoutineHandle _leaving;
};

} // namespace game
