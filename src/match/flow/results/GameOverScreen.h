#pragma once

#include "match/flow/results/ContinueGroup.h"

namespace game {

class Confetti;

/// What the game-over screen of every mode has: a title that rises, a dim, and the ways on. It fills its
/// parent and starts hidden. A mode's screen calls this Build first, and puts its own widgets on Content.
class GameOverScreen : public ui::Widget {
protected:
    /// The title's anchored height once it has risen.
    static constexpr float TITLE_HEIGHT = 210;
    /// Seconds after opening at which the dim is complete and results may start to appear.
    static constexpr float RESULTS_DELAY = 1.3f;
    static constexpr float CONTINUE_DELAY = 1.8f;

    void Build() override;
    /// The free way on; by default the way home.
    virtual void OnContinue();
    /// Doubles the reward for a video, then goes home.
    virtual void OnDouble();

    /// Call it after the reward is paid.
    void Open(std::string title, float continueDelay = CONTINUE_DELAY, float titleHeight = TITLE_HEIGHT);
    /// Confetti, as the results appear.
    void Celebrate();

    /// Fades in with the dim. There is room from 320 above its centre to 272 below.
    engine::SceneObject& Content() const { return _content->Object(); }
    ui::Label& Title() const { return *_title; }
    ContinueGroup& Buttons() const { return *_continueGroup; }

private:
    engine::Ref<ui::Image> _background;
    engine::Ref<ui::Label> _title;
    engine::Ref<ui::CanvasGroup> _content;
    engine::Ref<ContinueGroup> _continueGroup;
    engine::Ref<Confetti> _confetti;
};

/// Where the ways on are, on every end screen.
inline constexpr engine::Vec2 CONTINUE_PLACE{0, -374};
/// Of the dim behind an end screen.
inline constexpr float END_SCREEN_DIM = 0.6f;

} // namespace game
