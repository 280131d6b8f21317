#pragma once

#include "engine/ui/Canvas.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

/// One power-up's button at the left edge: a tile with its emoji and name, a bar that drains while it works
/// and the video mark while it is offered. The manager places and slides it; a CanvasGroup lets the screen
/// fade it while the hole is under it.
class PowerUpButton final : public ui::Placeable<PowerUpButton> {
public:
    static constexpr float WIDTH = 104;
    static constexpr float HEIGHT = 116;

    /// `name` is the tile's, which takes the taps.
    PowerUpButton(std::string name, std::string emoji, std::string phrase)
        : _name(std::move(name)), _emoji(std::move(emoji)), _phrase(std::move(phrase)) {}

    theme::Button& Press() const { return *_button; }
    ui::CanvasGroup& Group() const { return *_group; }
    /// 0 to 1.
    void SetFill(float fill) { _bar->SetValue(fill); }
    float Fill() const { return _bar->Value(); }
    void ShowVideo(bool shown) { _video->SetVisible(shown); }
    bool ShowsVideo() const { return _video->Object().IsActiveSelf(); }
    /// Working: the icon breathes and the bar shows. Idle: the bar hides behind the name.
    void SetWorking(bool working);

private:
    void Build() override;

    std::string _name;
    std::string _emoji;
    std::string _phrase;
    engine::Ref<ui::CanvasGroup> _group;
    engine::Ref<theme::Button> _button;
    engine::Ref<theme::ProgressBar> _bar;
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _title;
    engine::Ref<ui::Image> _video;
    engine::Tween _pulse;
};

} // namespace game::endless
