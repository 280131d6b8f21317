/*
 * Shows the player's flag with a short fade, at once if the controller already has one, or else on
 * its ShowPlayerFlag signal. The controller must exist before this view is created, as its
 * instance is used without a check.
 */
#include "match/flow/multiplayer/PlayerFlagView.h"

#include "engine/ui/WidgetTweens.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"

namespace game {

using namespace engine;

void PlayerFlagView::OnCreate() {
    auto& controller = *ImprovedFakeMultiplayerController::Instance();
    if (controller.PlayerFlag()) {
        OnShowFlag(controller.PlayerFlag());
    } else {
        SetVisible(false);
        controller.ShowPlayerFlag.Connect(this, &PlayerFlagView::OnShowFlag);
    }
}

void PlayerFlagView::OnShowFlag(const Sprite& flag) {
    ImprovedFakeMultiplayerController::Instance()->ShowPlayerFlag.Disconnect(this);
    SetVisible(true);
    SetSprite(flag);
    ui::TweenAlpha(*this, 1, 0.2f).From(0);
}

} // namespace game
