#pragma once

#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Popup.h"

namespace engine {
class Animator;
}

namespace game {

/// Offers more seconds for a video when the clock has run out. Each offer is answered exactly once.
class ExtraTimeUI final : public ui::Placeable<ExtraTimeUI> {
public:
    using Answer = std::function<void(int seconds)>;

    /// `count` is the number of this offer in the match, from 1.
    void Show(Answer addTimeAction, int count);
    void CALLBACK_TakeExtraTime();
    void CALLBACK_RefuseExtraTime() { Finish(0); }
    /// The popup's own countdown has run out.
    void TimesUp();

private:
    void Build() override;
    void BuildCountdown();
    void BuildButtons();
    void Finish(int seconds);

    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::Animator> _countdown;
    engine::Ref<engine::SceneObject> _buttonGroup;
    engine::Ref<theme::Button> _takeButton;
    engine::Ref<RvButtonDecorator> _rvBtn;
    Answer _addTime;
    int _bonusSecond = 0;
};

/// Hands the event that ends the countdown's animation on to the popup.
class ExtraTimeUITrigger final : public engine::Component {
public:
    explicit ExtraTimeUITrigger(ExtraTimeUI& popup) : _extratimeUI(popup) {}

    void TRIGGER_TimesUp() { _extratimeUI->TimesUp(); }

private:
    engine::Ref<ExtraTimeUI> _extratimeUI;
};

} // namespace game
