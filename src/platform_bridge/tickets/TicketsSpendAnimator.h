#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

/// Flies a spent ticket across a dimmed screen, which takes no taps meanwhile. It brings its own canvas, and
/// survives scene loads.
class TicketsSpendAnimator : public engine::Component {
public:
    /// Starts a flight, or joins the one under way. Calls back exactly once: with true when the ticket has
    /// landed, with false when this is switched off, or the application quits, before that.
    void Launch(std::function<void(bool landed)> onEnd);

private:
    void Build() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { End(false); }
    void OnQuit() override { End(false); }

    engine::Routine AnimateSpend();
    void End(bool landed);

    /// Where the flight starts, pauses and ends.
    std::array<engine::Ref<engine::SceneObject>, 3> _anchors;
    engine::Ref<engine::ui::Image> _overlay;
    engine::Ref<engine::ui::Image> _ticketImg;
    std::vector<std::function<void(bool)>> _waiting;
};

} // namespace game
