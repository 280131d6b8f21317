#pragma once

#include "engine/ui/Widget.h"
#include "ui_toolkit/theme/Containers.h"

namespace game {

/// Over the home and the windows' holders, under the tutorials' highlighted buttons.
inline constexpr int TUTORIAL_OVERLAY_ORDER = theme::POPUP_ORDER + 4;
/// The highlighted button, drawn above the overlay and still taking taps.
inline constexpr int TUTORIAL_TARGET_ORDER = TUTORIAL_OVERLAY_ORDER + 1;

/// A first-time overlay's face: a dim over the home with a title and a line of text in the middle.
engine::SceneObject& AddTutorialOverlay(engine::SceneObject& parent, std::string title, std::string text);

/// Lifts `target` over the overlay with a hand pointing at it, until Lower.
class TutorialHighlight {
public:
    void Raise(engine::SceneObject& target);
    void Lower();

private:
    engine::Ref<engine::Component> _canvas;
    engine::Ref<engine::SceneObject> _hand;
};

} // namespace game
