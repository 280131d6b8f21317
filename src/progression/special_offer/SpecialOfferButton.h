#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <functional>
#include <optional>

namespace game {

class SpecialOfferTimer;

/// The first special offer's side button: the offered map with the time left under it. It comes while the
/// offer runs, reopens the offer when pressed, and goes at the end of the countdown.
class SpecialOfferButton final : public engine::ui::Placeable<SpecialOfferButton> {
public:
    /// Room under the tile for the countdown that hangs below it.
    static constexpr float TIMER_ROOM = 22;

    explicit SpecialOfferButton(std::function<void()> open) : _open(std::move(open)) {}

    /// Slides in, or stays, and counts down afresh to `expiration` (local time).
    void Show(engine::DateTime expiration);
    void Hide();
    bool IsShown() const { return _tile->IsIn(); }

private:
    void Build() override;

    std::function<void()> _open;
    std::optional<SideTile> _tile;
    engine::Ref<SpecialOfferTimer> _timer;
};

} // namespace game
