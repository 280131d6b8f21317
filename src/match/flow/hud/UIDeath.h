#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// Shown while the player's hole is dead: who ate it, or the offer to come back bigger for a video.
class UIDeath final : public ui::Placeable<UIDeath> {
public:
    bool IsShowing() const { return Object().IsActiveSelf(); }
    void Show();
    void Hide();
    void SetKillerName(const std::string& pseudo, engine::Color color);
    void CALLBACK_WatchRVToRevive();
    /// The boost that comes with a revival.
    static void SetPowerUp();

private:
    void Build() override;
    void OnReviveAnswered(bool earned);

    engine::Ref<ui::CanvasGroup> _contentGroup;
    engine::Ref<ui::Label> _gameOverText;
    engine::Ref<ui::Label> _killerText;
    engine::Ref<ui::Label> _revengeText;
    engine::Ref<engine::SceneObject> _reviveOffer;
    engine::Ref<RvButtonDecorator> _rvBtn;
};

/// Markup: "Eaten by", and the name in that colour, as given: the caller makes it readable where it stands.
std::string EatenByText(const std::string& pseudo, engine::Color color);

} // namespace game
