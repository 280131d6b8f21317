#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/services/PowerUpType.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Buttons.h"

#include <vector>

namespace game {

/// A bubble on the home that offers to start the next match with a power-up, for a video or a ticket. It
/// shows once a video is ready, and offers another power-up than last time when the list has a choice.
class StartPowerupButton final : public RvButtonBase {
public:
    static constexpr std::string_view LAST_USED_KEY = "Kavrin.Opti.lastStartPowerup";
    static constexpr float CHECK_SECONDS = 0.5f;

    /// Builds the bubble on `parent`, hidden, with this beside it.
    static StartPowerupButton& AddTo(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset);

    StartPowerupButton(theme::Button& bubble, engine::ui::Image& icon, engine::ui::Label& text)
        : _powerupBubble(bubble), _powerupIcon(icon), _powerupText(text) {}

    /// The draw: never the last offer while the list has another.
    static PowerUpType GetRandomPoweurUp();
    void SetupButton(PowerUpType powerup);
    void CALLBACK_BUTTON_OnClick();
    void OnVideoWatched(bool rewarded);

    PowerUpType Offered() const { return _powerup; }
    bool IsBubbleShown() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Routine CheckRVRoutine();
    static std::vector<PowerUpType> Candidates();

    engine::Ref<theme::Button> _powerupBubble;
    engine::Ref<engine::ui::Image> _powerupIcon;
    engine::Ref<engine::ui::Label> _powerupText;
    PowerUpType _powerup = PowerUpType::None;
};

} // namespace game
