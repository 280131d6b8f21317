#pragma once

#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <functional>
#include <optional>

namespace game {

/// The classic home's way to the upgrade page, in its column of side buttons: it slides in while the home is
/// in front, and wears a badge and a shine while an upgrade is affordable.
class UpgradablePowerupsHomeButton final : public engine::ui::Placeable<UpgradablePowerupsHomeButton> {
public:
    explicit UpgradablePowerupsHomeButton(std::function<void()> open) : _open(std::move(open)) {}

    void CheckAndShow();
    void Show();
    void Hide();
    bool IsBadgeShown() const;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshBadge();

    std::function<void()> _open;
    std::optional<SideTile> _tile;
    bool _listening = false;
};

} // namespace game
