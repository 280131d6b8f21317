#pragma once

#include "engine/motion/Tween.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

/// "Level N complete": the level's stars, claimed once or doubled for a video. It plays on the unscaled
/// clock, since the game's time stands still while it is up.
class WinPanel final : public ui::Placeable<WinPanel> {
public:
    /// Pops the card in over the dim. `stars` are the level's progress, `needed` its requirement.
    void Open(int level, std::int64_t stars, std::int64_t needed);
    /// After 0.65 s the card shrinks away; `closed` runs once it has gone.
    void Close(std::function<void()> closed);
    /// From Open until the card has gone.
    bool IsUp() const { return IsRunning(); }

    theme::Popup& Popup() const { return *_popup; }

private:
    void Build() override;
    void BuildButtons(ui::Stack& card);
    void Claim(bool doubled);

    engine::Ref<theme::Popup> _popup;
    engine::Ref<ui::Label> _message;
    engine::Ref<theme::ProgressBar> _slider;
    engine::Ref<theme::Button> _claim;
    engine::Ref<theme::Button> _claim2Btn;
    engine::Tween _cardTween;
    engine::Tween _dimTween;
};

} // namespace game::endless
