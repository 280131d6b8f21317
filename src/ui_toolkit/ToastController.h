#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace game {

/// A line of text that fades in, drifts upward and fades out. It takes no taps.
class ToastView : public engine::ui::Widget {
public:
    static constexpr float DURATION = 2.5f;
    static constexpr float FADE_DURATION = 0.3f;

    /// Starts over if it is showing already.
    void Show(std::string text);

private:
    void Build() override;

    engine::Ref<engine::ui::CanvasGroup> _content;
    engine::Ref<engine::ui::Label> _textComp;
};

/// Shows short notices above every screen, on a canvas of its own.
class ToastController : public engine::Component {
public:
    static inline engine::Ref<ToastController> Instance;

    /// In capitals, and without markup.
    void Show(std::string_view text);

private:
    void OnCreate() override;

    engine::Ref<ToastView> _toast;
};

} // namespace game
