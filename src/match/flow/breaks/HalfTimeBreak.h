#pragma once

#include "engine/ui/Canvas.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Buttons.h"

namespace engine {
class Animator;
}

namespace game {

/// What the plain break and the prize reel share: a stopwatch that counts down over the running match, then
/// a power-up for a video, or the way back into play. The break takes one answer, and is closed by
/// BaseUIManager::HideHalfTime.
class HalfTimeBreak : public ui::Placeable<HalfTimeBreak> {
public:
    /// Gives the player the power-up on offer.
    static void SetPowerUp();

    /// Shows the stopwatch.
    void ShowTimeLeft(int seconds);
    /// The countdown's dial, for whatever keeps clear of it.
    ui::Rect& Chrono() const { return *_chrono; }
    /// The match is held: covers it with the offer.
    void ActivateBackgroundClick();

    void Callback_Button_EndHalfTime();
    void Callback_Button_GetBigger();
    void OnChronoEnds();

protected:
    static constexpr float BLUR_ALPHA = 0.74f;

    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Builds the offer on `page`, which fills the screen.
    virtual void Open(engine::SceneObject& page) = 0;

    /// A picture of the power-up that the button gives.
    static engine::Sprite OfferPicture();
    /// Reports the offer as displayed.
    theme::Button& AddGetBigger(engine::SceneObject& parent);
    /// Makes the whole page the way on. Add it before what is to be tapped over it.
    ui::Button& AddBackgroundClick(engine::SceneObject& page);
    /// Says that a tap goes on: in words, or where the configuration wants no message, by a play sign.
    engine::SceneObject& AddContinueHint(engine::SceneObject& parent);
    static void PopIn(engine::SceneObject& widget, float delay = 0);

private:
    void BuildChrono();
    void Animate();
    void HalfTimeStateChanged(bool nohalftime);

    engine::Ref<ui::Rect> _chrono;
    engine::Ref<ui::Label> _timerText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<RvButtonDecorator> _rvProcessor;
    /// Only while the break is open.
    engine::Ref<ui::CanvasGroup> _page;
    engine::Ref<engine::SceneObject> _playSign;
};

} // namespace game
