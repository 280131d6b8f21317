#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace game {

namespace theme {
class Badge;
class Button;
} // namespace theme

/// The classic home's way to the upgrade page, in its column of side buttons: it slides in while the home is
/// in front, and wears a badge and a shine while an upgrade is affordable.
class UpgradablePowerupsHomeButton final : public engine::ui::Placeable<UpgradablePowerupsHomeButton> {
public:
    static constexpr float SIZE = 104;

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
    engine::Ref<theme::Button> _content;
    engine::Ref<theme::Badge> _badge;
    engine::Ref<engine::ui::Image> _shiny;
    bool _listening = false;
};

} // namespace game
