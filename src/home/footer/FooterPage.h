#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "home/footer/FooterLayout.h"
#include "ui_toolkit/theme/Palette.h"

#include <functional>

namespace game {

namespace theme {
class Button;
class Ribbon;
} // namespace theme

/// A full-screen page over the home: a backdrop, a title, a close button named "close" and a body that ends
/// above the footer. From the footer it slides in from its tab's side; in the classic home it pops up. A
/// derived page fills Body() in BuildBody and says in OnCloseTapped what its close button does.
class FooterPage : public engine::ui::Widget {
public:
    bool IsShown() const { return _shown; }

protected:
    FooterPage(std::string title, const theme::Tone& tone) : _title(std::move(title)), _tone(tone) {}

    virtual void BuildBody(engine::ui::Rect& body) = 0;
    virtual void OnCloseTapped() = 0;

    /// Switches the page on and slides it in from x = dir * SLIDE_DISTANCE while it fades in; a slide or pop
    /// out still under way is called off, so its end does not switch the page off again.
    void SlideIn(int dir);
    /// Slides it out to x = dir * SLIDE_DISTANCE and fades it; `hidden` runs once it is off.
    void SlideOut(int dir, std::function<void()> hidden = nullptr);
    /// The classic home's way: it fades in and its body grows from nothing.
    void PopIn();
    void PopOut(std::function<void()> hidden = nullptr);

    engine::ui::CanvasGroup& Root() const { return *_root; }
    /// Left of the title, for a balance.
    engine::ui::Rect& HeaderLeft() const { return *_headerLeft; }
    engine::ui::Rect& Body() const { return *_body; }
    theme::Ribbon& Title() const { return *_ribbon; }
    theme::Button& CloseButton() const { return *_close; }

private:
    void Build() override;
    void Settle(std::function<void()> hidden);

    std::string _title;
    theme::Tone _tone;
    bool _shown = false;
    engine::Ref<engine::ui::CanvasGroup> _root;
    engine::Ref<engine::ui::Rect> _headerLeft;
    engine::Ref<engine::ui::Rect> _body;
    engine::Ref<theme::Ribbon> _ribbon;
    engine::Ref<theme::Button> _close;
    engine::Tween _slide;
    engine::Tween _fade;
};

} // namespace game
