#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/powerups/UpgradablePowerup.h"

#include <functional>

namespace game {

class QuibCurrencyExplosion;
class UpgradablePowerupsBar;

namespace theme {
class Button;
} // namespace theme

/// One power-up's row on the upgrade page: its icon, name and description, a bar of its stat per level, and
/// an upgrade button priced in coins, or a max mark at the last level.
class UpgradablePowerupView final : public engine::ui::Placeable<UpgradablePowerupView> {
public:
    static constexpr float HEIGHT = 136;
    /// The button's alpha while the coins fall short.
    static constexpr float UNAFFORDABLE_ALPHA = 0.5f;

    /// Shows `powerup`, whose record outlives the page; `notEnoughCoins` runs when a press cannot pay.
    void RefreshView(UpgradablePowerup& powerup, std::function<void()> notEnoughCoins, float delay);
    void RefreshUpgradeButton();
    void RefreshBar(bool animate);
    void CALLBACK_BUTTON_Upgrade();

    const UpgradablePowerup* Powerup() const { return _powerup; }
    float UpgradeButtonAlpha() const { return _upgradeButtonCG->Alpha(); }
    bool IsAtMax() const { return _maxButton->Object().IsActiveSelf(); }
    const UpgradablePowerupsBar& Bar() const { return *_bar; }

private:
    void Build() override;
    void BuildTexts(engine::SceneObject& row);
    void BuildButtons(engine::SceneObject& row);
    void PopIcon(float delay);
    void PunchIcon();

    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _description;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _iconDisc;
    engine::Ref<engine::ui::CanvasGroup> _upgradeButtonCG;
    engine::Ref<theme::Button> _upgradeButton;
    engine::Ref<engine::ui::Label> _coinsCost;
    engine::Ref<engine::ui::Rect> _maxButton;
    engine::Ref<QuibCurrencyExplosion> _particles;
    engine::Ref<UpgradablePowerupsBar> _bar;
    UpgradablePowerup* _powerup = nullptr;
    std::function<void()> _notEnoughCoins;
};

} // namespace game
