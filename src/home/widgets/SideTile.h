#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

namespace theme {
class Badge;
class Button;
} // namespace theme

/// A tile in one of the classic home's columns of side buttons: an icon over a caption, a sparkle and a badge
/// while there is something to get, and a slide out of sight beyond the edge of its side.
class SideTile {
public:
    static constexpr engine::Vec2 SIZE{96, 104};

    /// `side` is -1 for the left edge, 1 for the right. The tile starts out of sight.
    SideTile(engine::SceneObject& parent, std::string name, engine::Sprite icon, std::string caption,
             const theme::Tone& tone, int side);

    theme::Button& Content() const { return *_content; }
    /// The sparkle shows with the badge, which pops in after `delay`.
    void SetBadge(bool shown, float delay);
    bool IsBadgeShown() const;

    /// Both are harmless when it is already there or on its way.
    void SlideIn();
    void SlideOut();
    bool IsIn() const { return _goingIn; }

private:
    float OutX() const;

    int _side;
    engine::Ref<theme::Button> _content;
    engine::Ref<theme::Badge> _badge;
    engine::Ref<engine::SceneObject> _shine;
    bool _goingIn = false;
    engine::Tween _slide;
    engine::Tween _badgePop;
};

} // namespace game
