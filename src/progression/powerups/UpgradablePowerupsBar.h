#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <vector>

namespace game {

/// One level above the first on a power-up's bar, with the stat that level gives.
class UpgradablePowerupBarCell final : public engine::ui::Placeable<UpgradablePowerupBarCell> {
public:
    enum Status { OFF, NEXT, UPGRADED };

    /// Off hides the value; next shows it; upgraded fills the cell and hides it again.
    void SetStatus(Status status, std::string value, bool animate);
    Status GetStatus() const { return _status; }
    /// Empty while it is hidden.
    std::string ShownText() const;

private:
    void Build() override;
    void SetColor(engine::Color color, bool animate);

    Status _status = OFF;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Label> _text;
    engine::Tween _colorTween;
    engine::Tween _textTween;
};

/// A row of cells, one for each level above 0: those bought, the one the next upgrade buys, those beyond.
class UpgradablePowerupsBar final : public engine::ui::Placeable<UpgradablePowerupsBar> {
public:
    /// Enough for the longest table the configuration has; cells beyond the last level are hidden.
    static constexpr int MAX_CELLS = 8;

    /// A cell's text is `before`, the level's stat, then `after`: "+200%", "10s".
    void RefreshView(const std::vector<int>& stats, int current, const std::string& after,
                     const std::string& before, bool animate);
    const UpgradablePowerupBarCell& Cell(int index) const { return *_cells.at(index); }

private:
    void Build() override;

    std::vector<engine::Ref<UpgradablePowerupBarCell>> _cells;
};

} // namespace game
