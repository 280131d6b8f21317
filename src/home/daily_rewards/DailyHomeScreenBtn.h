#pragma once

#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <functional>
#include <optional>

namespace game {

/// The home's way to the calendar at any time, in a column of side buttons: in sight while the home is in
/// front, and wearing a badge while today's prize waits.
class DailyHomeScreenBtn final : public engine::ui::Placeable<DailyHomeScreenBtn> {
public:
    /// `reveal` opens the calendar; `due` says whether a prize waits.
    DailyHomeScreenBtn(std::function<void()> reveal, std::function<bool()> due)
        : _reveal(std::move(reveal)), _due(std::move(due)) {}

    void RevealDailyPanel() { _reveal(); }
    bool IsIn() const { return _tile->IsIn(); }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckAndShow();

    std::function<void()> _reveal;
    std::function<bool()> _due;
    std::optional<SideTile> _tile;
    bool _listening = false;
};

} // namespace game
