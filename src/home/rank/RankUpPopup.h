#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

namespace game {

namespace theme {
class Button;
class Popup;
} // namespace theme

/// The old medal bursts and leaves the new one. It cannot be closed before that is over.
class RankUpPopup : public engine::ui::Widget {
public:
    /// Raised as it has gone, so that what waited behind it may show.
    static inline engine::Signal<> Closed;

    void Show(engine::Sprite medal, engine::Sprite nextMedal);
    void CALLBACK_BUTTON_CloseRankUpPopup();

private:
    void Build() override;

    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Image> _rankUpMedal;
    engine::Ref<engine::ui::Image> _rankUpNextMedal;
    engine::Ref<theme::Button> _rankUpButton;
    engine::Tween _animation;
};

} // namespace game
