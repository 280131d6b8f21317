#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "foundation/services/PowerUpType.h"

namespace game {

namespace theme {
class Button;
}
class Confetti;

/// One power-up of the belly: locked and grey on a dotted line until the fill reaches it, then gold on a
/// solid line with the video mark, and a tap claims it.
class HoleBellyV2PowerupView final : public engine::ui::Placeable<HoleBellyV2PowerupView> {
public:
    explicit HoleBellyV2PowerupView(PowerUpType type) : _powerUpType(type) {}

    engine::Signal<HoleBellyV2PowerupView&> Click;

    PowerUpType PowerupType() const { return _powerUpType; }
    bool IsEnabled() const { return _isEnabled; }

    void Initialize();
    void SetEnabled(bool enabled);
    void PlayConfetti();

private:
    void Build() override;
    void OnCreate() override { Initialize(); }
    void OnClick();

    PowerUpType _powerUpType;
    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Image> _dottedLine;
    engine::Ref<engine::ui::Image> _straightLine;
    engine::Ref<engine::ui::Image> _lock;
    engine::Ref<engine::ui::Image> _rvPanel;
    engine::Ref<Confetti> _confetti;
    bool _isInitialized = false;
    bool _isEnabled = false;
};

} // namespace game
