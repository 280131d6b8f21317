/*
 * Draws a ring of dots along a figure of eight, with a hint and a hand that follows the same
 * curve. Build lays it all out hidden, and Show places it, reveals it and starts two tweens: one
 * fades the group out, the other moves the hand. Dots and hand both take their places from
 * OnTrack, so the hand stays on the dotted line.
 */
#include "match/flow/hud/UITutorial.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHOWN_SECONDS = 4;
constexpr float FADE_SECONDS = 0.3f;
constexpr float LAP_SECONDS = 2.2f;
constexpr int TRACK_DOTS = 28;

/// `lap` counts whole figures.
Vec2 OnTrack(float lap) {
    // The height runs at twice the rate of the width, which crosses the loop at the centre: lap 0
    // and 0.5 give {0, 0}, 0.25 gives {96, 0} and 0.125 about {68, 32}.
    return {96 * std::sin(2 * PI * lap), 32 * std::sin(4 * PI * lap)};
}

} // namespace

void UITutorial::Build() {
    _content = theme::AddGroup(*this, "content").Sized(460, 160).Hidden();
    ui::Rect& track = theme::AddRect(*_content, "track").Sized(200, 72).At(ui::TOP, {0, -48});
    const Shape dot{.radius = FULLY_ROUND, .outline = 2, .outlineColor = theme::NAVY};
    for (int i = 0; i < TRACK_DOTS; ++i) {
        theme::AddImage(track, "dot", dot)
            .Sized(12)
            .At(ui::CENTER, OnTrack(static_cast<float>(i) / TRACK_DOTS));
    }
    theme::AddWorldText(*_content, "hint", Tr("TXT_GAME_TUTORIAL"), 28).Sized(460, 40).At(ui::TOP);
    _hand = theme::AddRect(track, "hand").Sized(32);
    theme::AddImage(*_hand, "touch", Sprite::Circle(WHITE.WithAlpha(0.7f)));
    theme::AddIcon(*_hand, "finger", theme::Emoji("👆"), 68).At(8, -30);
}

void UITutorial::Show() {
    _content->At(0, OptimizationHelper::IsMissions2Enabled() ? -376 : -260).SetVisible(true);
    ui::TweenAlpha(*_content, 0, FADE_SECONDS).From(1).Delay(SHOWN_SECONDS);
    const auto drag = [this](float seconds) { _hand->SetAnchoredPosition(OnTrack(seconds / LAP_SECONDS)); };
    // Running linearly from 0 to its own duration, the value is the elapsed seconds. The 4.3 s
    // include the fade, so the hand keeps moving until it is gone, after about 1.95 laps.
    Tween::Value(this, 0, SHOWN_SECONDS + FADE_SECONDS, SHOWN_SECONDS + FADE_SECONDS, drag)
        .Eased(Ease::Linear);
}

} // namespace game
